// The photo zone's part of the booth panel and the place's stage it shoots on.
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "plimora/media/PhotoZone.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {

namespace {

// Builds a notice with its timer set but switched off; the zone turns it on just before opening
// it.
UI::NotificationPanel* PhotoZoneNotice(const std::string& name, Engine::Transform* parent, const std::string& text,
                                       Engine::Vector2 size, int fontSize, float seconds) {
  Engine::Text* label = UI::UIBuild::MakeLabel(name, parent, text, size, fontSize);
  label->gameObject()->AddComponent<Engine::CanvasGroup>();
  auto* panel = label->gameObject()->AddComponent<UI::NotificationPanel>();
  panel->SetUseTimer(true);
  panel->SetTimer(seconds);
  label->gameObject()->SetActive(false);
  return panel;
}

}  // namespace

// Registers the stage alone; the zone is built by calling BuildTemplate on a root.
void PhotoZone::Register() { Engine::Blueprints::Register(kStageBlueprint, &BuildStage); }

// Leaves the spot and the camera unset, so BindStage looks for them in the place by the stage's
// name.
void PhotoZone::BuildTemplate(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  auto* zone = root.AddComponent<PhotoZone>();
  // Ready plays the pictures in the order they are added, so "3" has to come first. The timer of 1
  // matches the one second Ready waits on each.
  for (const char* count : {"3", "2", "1"})
    zone->countDownImages.emplace_back(
        PhotoZoneNotice(std::string("CountDown") + count, root.transform(), count, {300, 300}, 200, 1));
  zone->photoDoneUI = PhotoZoneNotice("PhotoDoneUI", root.transform(), "사진첩에 저장되었습니다", {800, 120}, 48, 3);
  zone->photoErrorUI =
      PhotoZoneNotice("PhotoErrorUI", root.transform(), "사진첩 권한이 없어 저장하지 못했습니다", {800, 120}, 48, 3);

  Engine::RectTransform* popup = UI::UIBuild::Child("ConfirmPopup", root.transform(), {800, 420});
  UI::UIBuild::Fill(*popup->gameObject(), Engine::Color::white());
  UI::UIBuild::MakeLabel("Message", popup, "사진을 저장할까요?", {760, 200}, 44)
      ->transform()
      ->SetLocalPosition({0, 80, 0});
  zone->confirmButton = UI::UIBuild::MakeButton("ConfirmButton", popup, "저장", {300, 100}, {170, -130});
  zone->cancelButton = UI::UIBuild::MakeButton("CancelButton", popup, "취소", {300, 100}, {-170, -130});
  zone->confirmPopup = popup->gameObject();
  // Stays hidden until ShowConfirm has a picture to ask about.
  popup->gameObject()->SetActive(false);
}

// A marked plate to stand on before a backdrop, and the photo camera in front of it facing back. The
// spot's forward points at the camera, so the posed player looks into it.
void PhotoZone::BuildStage(Engine::GameObject& root) {
  TownPlaceBlueprints::Box("Plate", root.transform(), {2, 0.05f, 2}, {0, 0, 0}, Engine::Color(0.95f, 0.8f, 0.3f));
  TownPlaceBlueprints::Box("Backdrop", root.transform(), {6, 4, 0.2f}, {0, 0, -1.6f}, Engine::Color(0.3f, 0.5f, 0.9f));
  Engine::GameObject* cameraObject = Engine::GameObject::Create("PhotoCam", root.transform());
  // The camera stands 3.4 in front of the spot and about 5 from the backdrop. Over the 3.4 its 5
  // degrees of tilt shift the aim by about 0.3, so moving it also changes where it points on the
  // player.
  cameraObject->transform()->SetLocalPosition({0, 1.1f, 3.4f});
  cameraObject->transform()->SetLocalRotation(Engine::Quaternion::Euler(5, 180, 0));
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  // Every bit is set except bit 19, so whatever OnPhoto moves to that layer drops out of the
  // picture and the rest stays. The two have to name the same layer.
  camera->SetCullingMask(~(1 << static_cast<int>(Layer::NonePhotozonAvater)));
  camera->SetDepth(10);
  // Ready turns it on and OnFinishPhoto off again; being off, it is found only because BindStage
  // searches inactive children too.
  cameraObject->SetActive(false);
}

}  // namespace Plimora
