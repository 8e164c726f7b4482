// The client root's template: the player with its controller, the camera rig, the main overlay
// canvas with its buttons, the pet overlay canvas and the highlight camera.
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/physics/CharacterController.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/ControllerEventManager.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerColliderHelper.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/avatar/SelectEmotionUI.h"
#include "plimora/avatar/SkateBtnUI.h"
#include "plimora/companions/PetUI.h"
#include "plimora/core/Client.h"
#include "plimora/media/MediaViewUI.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/session/VoiceButton.h"
#include "plimora/ui/EmotionButtonHandler.h"
#include "plimora/ui/MinimapToggleHandler.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/PressBtn.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;

// The canvas scales with the screen from a reference of 1920 by 1080, so the sizes and positions
// in the template are in those units, not in pixels of the device. The order decides which canvas
// lies on top: the pet overlay with 1 is above the main canvas with 0.
Engine::GameObject* Canvas(const char* name, Engine::Transform* parent, int order) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  UIBuild::Stretch(*object);
  object->AddComponent<Engine::Canvas>()->SetSortingOrder(order);
  auto* scaler = object->AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});
  return object;
}

// The same point serves as both anchors, so the part keeps its 120 by 120 size and its distance to
// that point on any screen shape. The name is also the icon's name, so renaming a part changes its
// picture.
Engine::RectTransform* Part(const char* name, Engine::Transform* parent, Engine::Vector2 position,
                            Engine::Vector2 anchor) {
  Engine::RectTransform* rect = UIBuild::Child(name, parent, {120, 120}, position, anchor, anchor);
  UIBuild::Icon(*rect->gameObject(), name);
  return rect;
}

}  // namespace

// Builds the hierarchy from the top down and wires the references as it goes. The order matters
// where a part needs an earlier one: the camera rig takes the player, and the event manager at the
// end takes buttons from two canvases. A Client reference that is not set here stays empty, and
// the matching getter then returns null.
void Client::BuildTemplate(Engine::GameObject& root) {
  auto* client = root.AddComponent<Client>();

  Engine::GameObject* playerObject = Engine::GameObject::Create("Player", root.transform());
  // Trigger volumes of the world know the player by this tag.
  playerObject->SetTag("PlayerCollider");
  auto* player = playerObject->AddComponent<Plimora::Player>();
  player->SetIsPreviewPlayer(false);
  auto* capsule = playerObject->AddComponent<Engine::CharacterController>();
  // The capsule's centre is raised by 1 above the player's origin, so a position given to the
  // player is a point on the ground and not the middle of the body.
  capsule->SetCenter({0, 1, 0});
  // The helper and the controller get the same capsule, so both work on one shape.
  playerObject->AddComponent<PlayerColliderHelper>()->playerCollider = capsule;
  player->playerController = playerObject->AddComponent<PlayerController>();
  player->playerController->_collider = capsule;
  player->interactionModule = playerObject->AddComponent<InteractionModule>();
  client->_player = player;
  // The first camera below the player serves the first-person view, the second the shoulder view.
  for (const char* view : {"FirstPersonCamera", "ShoulderViewCamera"}) {
    Engine::GameObject* camera = Engine::GameObject::Create(view, playerObject->transform());
    camera->AddComponent<Engine::Camera>();
    // Both views start switched off, which leaves the picture to the rig's main camera.
    camera->SetActive(false);
  }

  // The rig hangs below the root and not below the player, so it does not turn with the player;
  // the controller gets a reference to follow instead.
  Engine::GameObject* rig = Engine::GameObject::Create("CameraRig", root.transform());
  auto* cameraController = rig->AddComponent<Plimora::CameraController>();
  cameraController->_player = player;
  Engine::GameObject* mainCamera = Engine::GameObject::Create("MainCamera", rig->transform());
  // Camera::main: what world buttons and world canvases are tapped through.
  mainCamera->SetTag("MainCamera");
  // About 20 units from the rig's origin, since the root of 10 squared plus 17.3 squared is 19.98,
  // and about 30 degrees above the horizontal. Changing only one of the two numbers changes both
  // distance and angle.
  mainCamera->transform()->SetLocalPosition({0, 10, -17.3f});
  cameraController->_camera = mainCamera->AddComponent<Engine::Camera>();
  // Taps that no interface takes reach the world's objects (NPCs, signs, the weather) through it.
  mainCamera->AddComponent<Engine::PhysicsRaycaster>();
  client->_cameraController = cameraController;

  Engine::GameObject* highlight = Engine::GameObject::Create("HighlightCamera", root.transform());
  client->_highlightCamera = highlight->AddComponent<Engine::Camera>();
  // Off in normal play; ReturnToDefaultSetting switches it off again after use.
  highlight->SetActive(false);

  Engine::GameObject* main = Canvas("MainCanvas", root.transform(), 0);
  client->_mainCanvasObj = main;
  // Must stay the first child of the main canvas, because Client::TopUIRoot returns child 0
  // without looking at the name.
  Engine::Transform* top = UIBuild::StretchChild("TopUIRoot", main->transform());
  // Anchors run from 0 to 1, left to right and bottom to top. Parts on the right edge therefore
  // have a negative x, and parts on the top edge a negative y.
  const Engine::Vector2 bottomLeft{0, 0}, bottomRight{1, 0}, topRight{1, 1};

  Engine::RectTransform* controls = UIBuild::StretchChild("PlayerControlUI", top);
  auto* control = controls->gameObject()->AddComponent<Plimora::PlayerControlUI>();
  Engine::RectTransform* joystick =
      UIBuild::Child("Joystick", controls, {250, 250}, {283, 170}, bottomLeft, bottomLeft);
  UIBuild::Icon(*joystick->gameObject(), "Joystick");
  control->_joystickHandle = Part("Handle", joystick, {0, 0}, {0.5f, 0.5f})->gameObject();
  auto* stick = joystick->gameObject()->AddComponent<JoystickController>();
  // Lies on the same spot as the normal handle and starts hidden, so only one of the two is seen
  // at first.
  stick->_handleImage = Part("HandleOff", joystick, {0, 0}, {0.5f, 0.5f})->gameObject();
  stick->_handleImage->SetActive(false);
  control->_joystickController = stick;
  Engine::RectTransform* jump = Part("JumpButton", controls, {-198, 48}, bottomRight);
  control->_jumpButton = jump->gameObject()->AddComponent<Engine::Button>();
  jump->gameObject()->AddComponent<UI::PressBtn>();
  // The first-visit tutorial's hints over the two controls, hidden until it shows them.
  Engine::Text* stickHint = UIBuild::MakeLabel("JoystickGuide", controls, "드래그해서 이동", {300, 60}, 28);
  // Counted from the middle of the 1920 by 1080 area: 960 - 677 is 283, the joystick's own x, and
  // 540 - 330 is 210, a little above its y of 170. Move the hint along when the joystick moves.
  Engine::RectTransform::Of(stickHint->transform())->SetAnchoredPosition({-677, -330});
  control->_joyStickGuide = stickHint->gameObject();
  Engine::Text* jumpHint = UIBuild::MakeLabel("JumpGuide", controls, "눌러서 점프", {300, 60}, 28);
  // The same sum for the jump button: 960 + 762 is 1722, which equals 1920 - 198.
  Engine::RectTransform::Of(jumpHint->transform())->SetAnchoredPosition({762, -330});
  control->_jumpGuide = jumpHint->gameObject();
  for (Engine::GameObject* hint : {control->_joyStickGuide.get(), control->_jumpGuide.get()}) hint->SetActive(false);
  client->_playerControlUI = control;
  client->_joystickController = stick;

  Engine::RectTransform* record = Part("RecordButton", top, {-100, -100}, topRight);
  auto* recordClick = record->gameObject()->AddComponent<Engine::Button>();
  client->_recordButton = record->gameObject();
  Engine::RectTransform* recorderRect =
      UIBuild::Child("ScreenRecorder", top, {240, 120}, {-300, -100}, topRight, topRight);
  auto* recorder = recorderRect->gameObject()->AddComponent<ScreenRecorder>();
  // The record button is a sibling of the recorder and not its child, so hiding the recorder's
  // object would leave the button visible.
  recorder->_recordButton = record->gameObject();
  // The listener holds a Ref and tests it, so a click after the recorder is gone does nothing,
  // where a raw pointer would dangle.
  recordClick->onClick.AddPersistentListener([self = Engine::Ref<ScreenRecorder>(recorder)] {
    if (self) self->OnStartRecording();
  });
  Engine::RectTransform* stop = Part("StopButton", recorderRect, {0, 0}, {0.5f, 0.5f});
  stop->gameObject()->AddComponent<Engine::Button>();
  recorder->_stopButton = stop->gameObject();
  recorder->_time = UIBuild::MakeLabel("Timer", recorderRect, "0:00", {200, 60});
  // The timer object is the label's own object, so hiding it hides the running time too.
  recorder->_timer = recorder->_time->gameObject();
  // Stop button and timer start hidden, as there is nothing to stop or time before a recording.
  recorder->_stopButton->SetActive(false);
  recorder->_timer->SetActive(false);
  // The panels are added in counting order: index 0 shows 3 and index 2 shows 1. Reordering this
  // list would change the count-down for code that walks it from front to back.
  for (const char* count : {"3", "2", "1"}) {
    Engine::Text* number = UIBuild::MakeLabel(std::string("CountDown") + count, top, count, {300, 300}, 200);
    number->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* panel = number->gameObject()->AddComponent<UI::NotificationPanel>();
    panel->SetUseTimer(true);
    panel->SetTimer(1);
    number->gameObject()->SetActive(false);
    recorder->_countDownImages.emplace_back(panel);
  }
  client->_recorder = recorder;

  Engine::RectTransform* points = UIBuild::Child("UserPointUI", top, {120, 120}, {-500, -100}, topRight, topRight);
  UIBuild::Frame(*points->gameObject(), UI::UISkin::kPaper);
  client->_userPointUI = points->gameObject();
  // Its own button inside draws it.
  Engine::RectTransform* voice = UIBuild::Child("VoiceButton", top, {120, 120}, {-100, 400}, bottomRight, bottomRight);
  client->_voiceButton = VoiceButton::Build(*voice->gameObject());
  // Middle of nothing taller than its column: emotion at 260, voice at 400 and chat at 540 share x
  // -100. Steps of 140 with a height of 120 leave gaps of 20.
  Engine::RectTransform* emotion = Part("EmotionButton", top, {-100, 260}, bottomRight);
  client->_emotionButton = emotion->gameObject()->AddComponent<Engine::Button>();
  Engine::RectTransform* picker =
      UIBuild::Child("SelectEmotionUI", top, {600, 300}, {-500, 260}, bottomRight, bottomRight);
  Engine::RectTransform* items = UIBuild::StretchChild("Items", picker);
  // Lets the group have no toggle on, so an emotion does not have to stay selected.
  items->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  items->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  client->_playerEmotionUI = picker->gameObject()->AddComponent<SelectEmotionUI>();
  client->_playerEmotionUI->_itemsRoot = items->gameObject();
  picker->gameObject()->SetActive(false);
  // The handler and the client share one picker, so when a minigame closes it through the client,
  // the button's picker is the one that closes.
  emotion->gameObject()->AddComponent<UI::EmotionButtonHandler>()->_emotionUI = client->_playerEmotionUI;
  // Ends the top row, which steps by 200 from the right edge: record at -100, recorder at -300,
  // points at -500 and this at -700.
  Engine::RectTransform* minimap = Part("MinimapToggle", top, {-700, -100}, topRight);
  client->_minimapToggle = minimap->gameObject()->AddComponent<Engine::Toggle>();
  minimap->gameObject()->AddComponent<UI::MinimapToggleHandler>();
  Engine::RectTransform* chat = Part("ChatButton", top, {-100, 540}, bottomRight);
  client->_chatBtn = chat->gameObject()->AddComponent<UI::ChatBtn>();
  client->_chatBtn->_button = chat->gameObject()->AddComponent<Engine::Button>();
  client->_chatBtn->normalObj = UIBuild::StretchChild("Normal", chat)->gameObject();
  client->_chatBtn->highlightObj = UIBuild::StretchChild("Highlight", chat)->gameObject();
  client->_chatBtn->isToggle = true;
  // A child of the chat button, so the alert disappears with it when a minigame hides the button.
  client->_chatBtn->_readAlert = UIBuild::Child("ReadAlert", chat, {30, 30}, {40, 40})->gameObject();
  UIBuild::Fill(*client->_chatBtn->_readAlert, Engine::Color(1, 0.3f, 0.3f, 1));
  // Left out of the minigame list below, because OnEnterMinigame must switch its toggle off before
  // hiding it.
  Engine::RectTransform* skate = Part("SkateButton", top, {166, 319}, bottomLeft);
  skate->gameObject()->AddComponent<Engine::Toggle>();
  skate->gameObject()->AddComponent<SkateBtnUI>();
  // Placed beside TopUIRoot and after it, so it covers the buttons when open and leaves child 0 as
  // it was.
  Engine::RectTransform* media = UIBuild::StretchChild("FullScreenMediaView", main->transform());
  client->_fullScreenMediaView = MediaViewUI::Build(media);
  media->gameObject()->SetActive(false);

  // Hidden on entering a minigame and shown on leaving it, whatever their state was before. A part
  // that may be hidden for other reasons would reappear on exit.
  client->_disappearObjectsForMinigame = {voice->gameObject(), chat->gameObject(), minimap->gameObject(),
                                          client->_userPointUI};
  // These two stay in use during a minigame, so they are moved aside instead of hidden.
  client->_minigameButtons = {emotion, record};

  // The pet overlay goes directly below this canvas, because Client::PetUICanvas takes the
  // overlay's parent to be the canvas.
  Engine::GameObject* petCanvas = Canvas("PetUICanvas", root.transform(), 1);
  // The HUD's open button carries the pet icon.
  Engine::RectTransform* pet = UIBuild::Child("PetUI", petCanvas->transform(), {120, 120}, {-260, 260}, bottomRight, bottomRight);
  client->_petUI = Plimora::PetUI::BuildTemplate(*pet->gameObject());

  // Comes last because it needs the skate, pet and emotion buttons, which lie outside the controls
  // it is attached to, the pet button even on another canvas.
  auto* buttons = controls->gameObject()->AddComponent<ControllerEventManager>();
  buttons->skateButton = skate->gameObject();
  buttons->petButton = pet->gameObject();
  buttons->emojiButton = emotion->gameObject();
  control->_eventManager = buttons;
}

}  // namespace Plimora
