// Intro: the one-time town intro. When the town is entered with the started flag clear, the town
// makes it from "Blueprints/Intro": it hides the overlay, lifts the camera high above the player and,
// once its canvas has faded, zooms down onto the player, then gives the controls back, sets the
// started flag and destroys itself. Owned by its GameObject (the template's copy); main thread only.
//
//   if (!Plimora::SceneChangeManager::Instance()->IsStartPlimora()) Plimora::Intro::Play();
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "plimora/ui/DisappearObject.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Plimora {

class CameraController;
class IntroUI;
class Player;

class Intro : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Blueprints/Intro";
  static constexpr const char* kBlueprintExtension = ".blueprint";
  static constexpr float INTRO_START_ORTHOGRAPHIC_SIZE = 60;
  static constexpr Engine::Vector3 INTRO_START_CAMERA_LOCALPOS{0, 253.2f, -434.3f};
  static constexpr Engine::Vector3 INTRO_END_CAMERA_LOCALPOS{0, 40, -65};
  static constexpr float kZoomSeconds = 1;

  // Set on the template.
  Engine::Ref<IntroUI> _introUI;
  // Zoom progress, 0 to 1, over 0 to 1 seconds.
  Engine::AnimationCurve _zoominCurve;

  Intro() = default;
  // A copy starts with nothing hidden and nothing taken from the client root.
  Intro(const Intro& other) : Behaviour(other), _introUI(other._introUI), _zoominCurve(other._zoominCurve) {}

  // Makes the intro from its template (the builder is registered here when nothing else has);
  // null, with the loader's error, when the template does not load.
  static Intro* Play();
  static void BuildTemplate(Engine::GameObject& root);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InitIntro();
  void FillHideSet();
  void StartGotoTown();
  Engine::Routine ZoomRoutine();
  void EndIntro();
  Engine::Camera* IntroCamera() const;

  UI::DisappearObject _disappearObject;
  Engine::Ref<Player> _player;
  Engine::Ref<CameraController> _cameraController;
  float _startOrthographicSize = 0;
  Engine::Vector3 _startCameralocalPos;
  bool _isInit = false;
  Engine::EventHandle _fadeOutHandle = 0;
};

}  // namespace Plimora
