// REStartButtonPanel: the education start panel that the lobby puts into its start area: the button
// that leads to the class list, with the user's avatar standing beside it in the road-safety pose.
// It starts hidden below its place; Show makes the preview avatar once (when the avatars are ready)
// and raises the panel; each later enabling dresses the avatar again in the saved outfit. Its
// template ships in the default bundle. Owned by its GameObject; main thread only.
//
//   auto* panel = Engine::Instantiate(template, root)->GetComponent<REStartButtonPanel>();
//   panel->button->onClick.AddListener(...);
//   panel->Show();
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/avatar/Player.h"

namespace Plimora {

class REStartButtonPanel : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Blueprints/NewBlueprints/UI/RoadEducation/RoadEducationStartButtonPanel";
  static constexpr float HideY = -300;
  static constexpr float kMoveSeconds = 1;
  static constexpr const char* PreviewPlayerAnimationName = "Traffic_kid_ani";

  // Set on the template.
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Transform> previewSpawnTransform;

  REStartButtonPanel() = default;
  // The preview avatar belongs to the original.
  REStartButtonPanel(const REStartButtonPanel& other)
      : Engine::Behaviour(other), button(other.button), previewSpawnTransform(other.previewSpawnTransform) {}

  Engine::Button* Button() const { return button.get(); }
  Player* PreviewPlayer() const { return previewPlayer.get(); }

  // Returns at once; the panel rises once the preview avatar is there.
  void Show();
  void Hide(bool immediate);
  Engine::Task<> UpdatePreviewPlayer();

  void Awake() override { Hide(true); }
  void OnEnable() override;

  // The panel under root: the start button in the middle and the avatar's place; it starts hidden.
  static void BuildInto(Engine::GameObject& root);
  static void RegisterTemplate();

 private:
  static Engine::Task<> ShowFlow(Engine::Ref<REStartButtonPanel> self);
  static Engine::Task<> DressPreview(Engine::Ref<Player> player);

  Engine::Ref<Player> previewPlayer;
  bool _showing = false;
};

}  // namespace Plimora
