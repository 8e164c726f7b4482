/*
 * Runs a short camera sequence on entering the town. Play makes the object, Awake takes the player
 * and camera controller from the client, and Start begins the canvas fade, whose end event
 * launches the zoom coroutine. The first Update meanwhile saves the camera size, raises the camera
 * and hides the overlay. With or without a zoom, the sequence ends in EndIntro, which gives back
 * what InitIntro took and destroys the object.
 */
#include "plimora/core/Intro.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/core/IntroUI.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/MiboTown.h"
#include "plimora/world/SpawnSetting.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {

Intro* Intro::Play() {
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
  Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(kBlueprint, kBlueprintExtension);
  if (!blueprint) return nullptr;
  return Engine::Instantiate(blueprint)->GetComponent<Intro>();
}

void Intro::Awake() {
  SessionManager::Instance()->Empty();
  // Without a client both references stay null, and the intro later ends without a zoom.
  if (Client* client = Client::Instance()) {
    _player = client->Player();
    _cameraController = client->CameraController();
  }
}

void Intro::Start() {
  if (!_introUI) return;
  // Subscribed before StartIntro so that the end of the fade cannot be missed. The lambda holds a
  // Ref, which it tests, because the event belongs to another object.
  _fadeOutHandle = _introUI->OnfadeOutEvent.Add([self = Engine::Ref<Intro>(this)] {
    if (self) self->StartGotoTown();
  });
  _introUI->StartIntro(false);
}

void Intro::Update() {
  if (_isInit) return;
  // InitIntro must run only once: a second run would read the raised size of 60 as the size to
  // return to.
  _isInit = true;
  InitIntro();
}

void Intro::OnDestroy() {
  if (_introUI && _fadeOutHandle) _introUI->OnfadeOutEvent.Remove(_fadeOutHandle);
}

void Intro::InitIntro() {
  FillHideSet();
  Engine::Camera* camera = IntroCamera();
  // A non-null camera implies a controller, so _cameraController needs no test of its own in this
  // block.
  if (_player && camera) {
    _player->SetEnabled(false);
    _cameraController->SetEnabled(false);
    if (Engine::GameObject* spawn = Engine::GameObject::Find("SpawnSetting")) {
      const SpawnSetting* setting = spawn->GetComponent<SpawnSetting>();
      if (setting && setting->PlayerSettingTransform())
        _cameraController->transform()->SetPosition(setting->PlayerSettingTransform()->position());
    }
    // Read before the overwrite below; ZoomRoutine and EndIntro bring the camera back to it.
    _startOrthographicSize = camera->orthographicSize();
    _startCameralocalPos = INTRO_END_CAMERA_LOCALPOS;
    camera->SetOrthographicSize(INTRO_START_ORTHOGRAPHIC_SIZE);
    camera->transform()->SetLocalPosition(INTRO_START_CAMERA_LOCALPOS);
  }
  _disappearObject.Disappear();
}

void Intro::FillHideSet() {
  if (Client* client = Client::GetInstance()) {
    JoystickController* joystick = client->Joystick();
    _disappearObject.AddObjects({client->MainCanvas(), joystick ? joystick->gameObject() : nullptr,
                                 client->PetUICanvas(), client->UserPointUI(), client->RecordButton()});
  }
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) _disappearObject.AddObject(editor->townEditButton.get());
  if (MiboTown* town = MiboTown::Instance()) {
    _disappearObject.AddObject(town->miboTownCanvas.get());
    if (TownInteractionBtnGroup* buttons = TownInteractionBtnGroup::Instance())
      _disappearObject.AddObject(buttons->gameObject());
  }
}

// Without a player to zoom onto there is nothing to show: the intro ends at once.
void Intro::StartGotoTown() {
  if (_player && IntroCamera()) {
    StartCoroutine(ZoomRoutine());
  } else {
    EndIntro();
  }
}

Engine::Routine Intro::ZoomRoutine() {
  // With frames of 0.25 s the body runs at 0, 0.25, 0.5 and 0.75, not at 1, so EndIntro sets the
  // final size itself.
  for (float elapsed = 0; elapsed < kZoomSeconds && _player && IntroCamera();) {
    // The avatar may still be loading; the zoom waits a frame for it each step.
    if (!_player->avatar) co_await Engine::NextFrame();
    Engine::Camera* camera = IntroCamera();
    if (!camera) break;
    const float t = _zoominCurve.Evaluate(elapsed);
    camera->SetOrthographicSize((1 - t) * INTRO_START_ORTHOGRAPHIC_SIZE + t * _startOrthographicSize);
    // Half-way, at t = 0.5, the height is 0.5 * 40 + 0.5 * 253.2 = 146.6.
    camera->transform()->SetLocalPosition(t * _startCameralocalPos + (1 - t) * INTRO_START_CAMERA_LOCALPOS);
    elapsed += Engine::Time::deltaTime();
    co_await Engine::NextFrame();
  }
  EndIntro();
}

void Intro::EndIntro() {
  if (_player) _player->SetEnabled(true);
  if (_cameraController) _cameraController->SetEnabled(true);
  // InitIntro saves a size only with both a player and a camera, hence the double test.
  if (Engine::Camera* camera = IntroCamera(); camera && _player) camera->SetOrthographicSize(_startOrthographicSize);
  _disappearObject.Appear();
  SceneChangeManager::Instance()->StartPlimora();
  if (TutorialManager::IsRunning()) TutorialManager::Instance()->StartFirstTownTutorial();
  if (Client* client = Client::GetInstance()) client->SetIsFinishIntro(true);
  // Last, because the steps above use members; OnDestroy then drops the fade handler.
  Engine::Destroy(gameObject());
}

Engine::Camera* Intro::IntroCamera() const { return _cameraController ? _cameraController->camera() : nullptr; }

}  // namespace Plimora
