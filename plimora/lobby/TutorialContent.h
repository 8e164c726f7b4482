// TutorialContent: the base of the first-visit tutorial's contents. Each content is a scene object
// made from its template by TutorialManager, which keeps the live one and destroys it when the next
// starts or the tutorial ends. While it runs it hides its hide set of overlay parts and blocks or
// frees the controls; it reports its own end back to the manager. Main thread only.
//
//   class CharacterTutorialContent : public TutorialContent {
//     void StartContent() override { TutorialContent::StartContent(); SetControllerEnable(false); }
//   };
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "plimora/ui/DisappearObject.h"

namespace Engine {
class Text;
}

namespace Plimora {

class CameraController;
class Player;

class TutorialContent : public Engine::Behaviour {
 public:
  static constexpr const char* kArrowBlueprint = "Blueprints/MirrorArrow";

  // Seconds before a content shows its panel, where it uses ShowPanelRoutine.
  float PANEL_WAIT_TIME = 1;
  // Set on the template; AssginNecessaryObj of each content adds its own parts.
  UI::DisappearObject _disappearObject;
  Engine::Ref<Engine::GameObject> _touchblockObj;

  TutorialContent() = default;
  TutorialContent(const TutorialContent& other) = default;

  virtual void StartContent();
  virtual void EndContent();
  virtual void ResetContent() {}
  virtual void ShowPanel() {}
  // False keeps the camera still and the touch blocker up.
  virtual void SetControllerEnable(bool value);
  // Takes the client root's player and camera controller; runs when the content wakes.
  virtual void AssginNecessaryObj();

  // The text's parent is its bubble.
  static void ShowExplain(Engine::Text* text, const std::string& content);
  static void HideExplain(Engine::Text* text);
  Engine::Routine ShowPanelRoutine(float waitTime);

  Player* player() const;
  CameraController* cameraController() const;

  void Awake() override { AssginNecessaryObj(); }

 protected:
  // The progress of the scene active now, then, when asked, that scene's next content.
  static void SetActiveSceneProgress(int progress, bool startNext);
  // An arrow of "Blueprints/MirrorArrow" made at `target` (one unit below it, or at world height -1),
  // kept under this content with its world pose, scaled up; null without the template.
  Engine::GameObject* MakeArrowOver(Engine::Transform* target, bool atWorldHeight);
  // Adds the client root's main canvas, pet overlay and coin counter to the hide set.
  void AddOverlayToHideSet();
  // Pausing the player's interaction picking, or resuming it.
  void SetPicking(bool play);

  Engine::Ref<Player> _player;
  Engine::Ref<CameraController> _cameraController;
};

}  // namespace Plimora
