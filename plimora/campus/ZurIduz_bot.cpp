/*
 * Shows a call image over the bot while some collider is inside its trigger sphere, and on a click
 * gives the view over to the hub's side menu and the bot's own camera. The trigger handlers keep
 * the list that decides whether the image stays, and LateUpdate turns it to the main camera until
 * a click stops that. OnClickParkBotBtn and ParkBotInit are a pair: the hub remembers the clicked
 * bot and runs the second when its menu closes.
 */
#include "plimora/campus/ZurIduz_bot.h"

#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/Client.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

// Switches the child only, so the object itself keeps its own active state; null or childless
// objects are skipped.
void ShowFirstChild(Engine::GameObject* object, bool show) {
  if (object && object->transform()->childCount() > 0) object->transform()->GetChild(0)->gameObject()->SetActive(show);
}

}  // namespace

void ZurIduz_bot::Awake() {
  auto* sphere = GetComponent<Engine::SphereCollider>();
  if (!sphere) sphere = gameObject()->AddComponent<Engine::SphereCollider>();
  sphere->SetIsTrigger(true);
  sphere->SetRadius(_viewDistance);
  ShowCallImage(false);
}

// The canvas that holds both the button and the hint, so turning it turns the two together; null
// without a button.
Engine::Transform* ZurIduz_bot::CallImageParent() const {
  return _callImageBtn ? _callImageBtn->transform()->parent() : nullptr;
}

void ZurIduz_bot::ShowCallImage(bool show) {
  if (_callImageBtn) _callImageBtn->gameObject()->SetActive(show);
}

void ZurIduz_bot::OnTriggerEnter(Engine::Collider& other) {
  // An emptied Ref stands for a collider destroyed inside the sphere. It goes first, and the
  // search after it keeps a repeated entry from being listed twice.
  std::erase_if(_inside, [](const Engine::Ref<Engine::Collider>& c) { return !c; });
  if (std::none_of(_inside.begin(), _inside.end(), [&](const auto& c) { return c.get() == &other; }))
    _inside.emplace_back(&other);
  ShowCallImage(true);
}

void ZurIduz_bot::OnTriggerExit(Engine::Collider& other) {
  std::erase_if(_inside, [&](const Engine::Ref<Engine::Collider>& c) { return !c || c.get() == &other; });
  // With two colliders inside, the first exit leaves one and the image stays; the second leaves
  // none and hides it.
  if (_inside.empty()) ShowCallImage(false);
}

void ZurIduz_bot::LateUpdate() {
  Engine::Transform* image = CallImageParent();
  Engine::Camera* camera = Engine::Camera::main();
  // Copying the camera's rotation, rather than aiming at its position, keeps the image parallel to
  // the screen.
  if (_faceCamera && image && camera) image->SetRotation(camera->transform()->rotation());
}

void ZurIduz_bot::ShowPlayerBody(bool show) {
  Client* client = Client::GetInstance();
  Avatar* avatar = client && client->Player() ? client->Player()->CurrentAvatar() : nullptr;
  if (!avatar) return;
  if (avatar->transform()->childCount() > 0) ShowFirstChild(avatar->transform()->GetChild(0)->gameObject(), show);
  ShowFirstChild(avatar->SkateBoard(), show);
}

void ZurIduz_bot::OnClickParkBotBtn() {
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->ShowParkBotSideMenu(this);
  ShowPlayerBody(false);
  if (_botViewCamera) _botViewCamera->SetActive(true);
  // Cleared so that LateUpdate does not overwrite the rotation set next, which holds the image
  // square to the bot for the bot's own camera.
  _faceCamera = false;
  if (Engine::Transform* image = CallImageParent()) image->SetLocalRotation(Engine::Quaternion::identity());
}

// The image's rotation needs no reset here: LateUpdate sets it again once _faceCamera is true.
void ZurIduz_bot::ParkBotInit() {
  ShowCallImage(true);
  if (_findTextImage) _findTextImage->SetActive(false);
  ShowPlayerBody(true);
  if (_botViewCamera) _botViewCamera->SetActive(false);
  _faceCamera = true;
}

// A boxy guide robot facing -z, its call image and hint over its head, its camera in front of it
// drawing the left of the screen beside the side menu.
void ZurIduz_bot::BuildTemplate(Engine::GameObject& root) {
  using Place = TownPlaceBlueprints;
  namespace Build = UI::UIBuild;
  const Engine::Color shell(0.92f, 0.94f, 0.97f), accent(0.2f, 0.55f, 0.95f);
  Place::Box("Base", root.transform(), {0.9f, 0.3f, 0.9f}, Engine::Vector3::zero(), accent);
  Place::Box("Body", root.transform(), {0.8f, 1.0f, 0.6f}, {0, 0.3f, 0}, shell);
  // Heights are those of the boxes' undersides: the head spans 1.35 to 1.95, where the antenna
  // starts.
  Place::Box("Head", root.transform(), {0.9f, 0.6f, 0.7f}, {0, 1.35f, 0}, shell);
  Place::Box("Visor", root.transform(), {0.7f, 0.25f, 0.05f}, {0, 1.5f, -0.36f}, Engine::Color(0.1f, 0.15f, 0.25f));
  Place::Box("Antenna", root.transform(), {0.06f, 0.35f, 0.06f}, {0, 1.95f, 0}, accent);

  Engine::RectTransform* canvasRect = Build::Child("CallImage", root.transform(), {300, 220});
  canvasRect->SetLocalPosition({0, 2.9f, 0});
  // Brings the 300 by 220 canvas down to 1.8 by 1.32 world units.
  canvasRect->SetLocalScale({0.006f, 0.006f, 0.006f});
  canvasRect->gameObject()->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  canvasRect->gameObject()->AddComponent<Engine::GraphicRaycaster>();
  auto* bot = root.AddComponent<ZurIduz_bot>();
  Engine::Button* call = Build::MakeButton("CallImageBtn", canvasRect, "파크봇", {260, 110}, {0, -40});
  call->onClick.AddPersistentListener([self = Engine::Ref<ZurIduz_bot>(bot)] {
    if (self) self->OnClickParkBotBtn();
  });
  bot->_callImageBtn = call;
  bot->_findTextImage = Build::MakeLabel("FindTextImage", canvasRect, "도움이 필요하세요?", {300, 60}, 30)->gameObject();
  bot->_findTextImage->transform()->SetLocalPosition({0, 70, 0});

  Engine::GameObject* lens = Engine::GameObject::Create("BotViewCamera", root.transform());
  lens->transform()->SetLocalPosition({0, 1.4f, -3});
  auto* camera = lens->AddComponent<Engine::Camera>();
  camera->SetRect({0, 0, 0.45f, 1});
  camera->SetDepth(5);
  lens->SetActive(false);
  bot->_botViewCamera = lens;
}

}  // namespace Plimora
