// The pet HUD's countdown photo of the owner with the pet, saved to the gallery.

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetUI.h"
#include "plimora/core/Client.h"
#include "plimora/media/GalleryPhoto.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/ui/DisappearObject.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/ui/TopToastMessageUI.h"

namespace Plimora {
namespace {

constexpr const char* kPetAlbum = "Plimora";
constexpr const char* kPetPhotoSaved = "사진이 사진첩에 저장되었습니다";
constexpr const char* kPetPhotoFailed = "[저장 실패] '설정>웬들'에서 사진 권한을 확인하세요.";

void PetPhotoToast(Engine::Transform* parent, const std::string& text) {
  const auto* blueprint = Engine::Resources::Load<UI::TopToastMessageUI>(UI::PlimoraUIManager::kWhiteToastBlueprint);
  if (blueprint && parent) Engine::Instantiate(blueprint, parent)->Init(parent, text, 3, true, true);
}

}  // namespace

// The list is built anew for hiding and for showing, so it reflects the objects present at that
// moment. Entries can be null, for example when there is no open button.
std::vector<Engine::GameObject*> PetUI::PhotoHideSet() const {
  Client* client = Client::GetInstance();
  std::vector<Engine::GameObject*> set;
  if (client) {
    if (client->PlayerControlUI()) set.push_back(client->PlayerControlUI()->gameObject());
    set.push_back(client->MainCanvas());
    set.push_back(client->UserPointUI());
  }
  set.push_back(_rootUI.get());
  set.push_back(_petButton ? _petButton->gameObject() : nullptr);
  return set;
}

// Refused while the pet is busy or a photo camera exists. The camera reference is set before the
// countdown's first wait, so a click during the countdown is turned away.
void PetUI::OnPhoto() {
  if (!_owner || _owner->IsInteracting() || IsTakingPhoto()) return;
  _owner->Photo();
  StartCoroutine(ReadyPhotoRoutine());
}

// Returns the pet to idle, hides the UI, places the camera at the player and plays the countdown.
// With three images the picture follows after 3 * 1 + 0.5 = 3.5 seconds.
Engine::Routine PetUI::ReadyPhotoRoutine() {
  SetAllActionTogglesOff();
  if (_owner) _owner->PlayIdleAni();
  DeactivateAllUI();
  Player* player = _owner ? _owner->Owner() : nullptr;
  if (auto* blueprint = Engine::Resources::Load<Engine::GameObject>(kPhotoCameraBlueprint); blueprint && player) {
    Engine::GameObject* camera = Engine::Instantiate(blueprint);
    Avatar* body = player->CurrentAvatar();
    camera->transform()->SetPosition(player->transform()->position());
    // The avatar's own rotation is preferred, as it can differ from the player's; without an
    // avatar the player's is used.
    camera->transform()->SetLocalRotation(body ? body->transform()->rotation() : player->transform()->rotation());
    camera->transform()->SetLocalScale(Engine::Vector3::one() * 2);
    _photoCamObject = camera;
  }
  for (const Engine::Ref<UI::NotificationPanel>& picture : _countDownImages) {
    // A missing image is skipped together with its second of waiting.
    if (!picture) continue;
    picture->gameObject()->SetActive(true);
    picture->OpenWindow();
    co_await Engine::WaitForSeconds(1);
  }
  co_await Engine::WaitForSeconds(0.5);
  StartCoroutine(StartPhotoRoutine());
}

Engine::Routine PetUI::StartPhotoRoutine() {
  // Waits until the frame has been drawn before the camera is rendered to a picture.
  co_await Engine::WaitForEndOfFrame();
  Engine::Camera* camera = _photoCamObject ? _photoCamObject->GetComponentInChildren<Engine::Camera>() : nullptr;
  if (!camera) {
    Engine::Debug::LogError("[PetUI] no photo camera");
    // Ending here brings the UI back, which would otherwise stay hidden after a failed start.
    OnFinishPhoto();
    co_return;
  }
  ShowConfirmPopup(GalleryPhoto::Render(*camera));
}

// Keeps the picture in _photo so that the confirm callbacks can read it later. The UI hidden for
// the photo returns only when one of them leads to OnFinishPhoto.
void PetUI::ShowConfirmPopup(std::shared_ptr<Engine::Texture2D> picture) {
  _photo = std::move(picture);
  if (_confirmPicture) _confirmPicture->SetTexture(_photo);
  if (_confirmPopup) _confirmPopup->SetActive(true);
  const Engine::Ref<PetUI> self(this);
  GalleryPhoto::BindConfirm(
      _confirmPopup.get(), _confirmButton.get(), _cancelButton.get(),
      [self] {
        if (self) self->SavePhoto(self->_photo);
      },
      [self] {
        if (self) self->SavePhotoIOS(self->_photo);
      },
      [self] {
        if (self) self->OnFinishPhoto();
      });
}

// A null picture skips the save but still ends the photo, so the UI returns in both cases.
void PetUI::SavePhoto(std::shared_ptr<Engine::Texture2D> picture) {
  if (picture) {
    Engine::Ref<PetUI> self(this);
    // The result may arrive after the HUD is gone: it is logged regardless, but the toast needs a
    // living HUD.
    Engine::Gallery::SaveImageToGallery(*picture, kPetAlbum, GalleryPhoto::FileName(kPhotoPrefix),
                                        [self](bool ok, std::string path) {
                                          GalleryPhoto::LogSaved(ok, path);
                                          if (self) PetPhotoToast(self->transform(), ok ? kPetPhotoSaved : kPetPhotoFailed);
                                        });
  }
  OnFinishPhoto();
}

// The lambda shares ownership of the picture, which keeps it alive while the permission is
// pending. A refusal shows the failure toast and ends the photo; a grant ends it through
// SavePhoto.
void PetUI::SavePhotoIOS(std::shared_ptr<Engine::Texture2D> picture) {
  const Engine::Ref<PetUI> self(this);
  GalleryPhoto::WithGalleryPermission(
      [self, picture] {
        if (self) self->SavePhoto(picture);
      },
      [self] {
        if (!self) return;
        PetPhotoToast(self->transform(), kPetPhotoFailed);
        self->OnFinishPhoto();
      });
}

// Common end of saving, cancelling and failing. It also works when no camera was created.
void PetUI::OnFinishPhoto() {
  if (_owner) _owner->OnFinishPhoto();
  ActivateAllUI();
  if (_photoCamObject) Engine::Destroy(_photoCamObject.get());
  // Clearing the reference makes IsTakingPhoto false, which lets the next photo start.
  _photoCamObject = nullptr;
}

void PetUI::DeactivateAllUI() {
  UI::DisappearObject hidden;
  hidden.AddObjects(PhotoHideSet());
  hidden.Disappear();
  Client* client = Client::GetInstance();
  if (ScreenRecorder* recorder = client ? client->Recorder() : nullptr) recorder->OnDeactivateRecordingButtons();
  if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(false))
    overlay->gameObject()->SetActive(false);
}

// Counterpart of DeactivateAllUI: whatever is hidden there must be restored here, including the
// recording buttons and the screen overlay, which are not in PhotoHideSet.
void PetUI::ActivateAllUI() {
  UI::DisappearObject shown;
  shown.AddObjects(PhotoHideSet());
  shown.Appear();
  Client* client = Client::GetInstance();
  if (ScreenRecorder* recorder = client ? client->Recorder() : nullptr) recorder->OnActivateRecordingButtons();
  if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(false))
    overlay->gameObject()->SetActive(true);
}

}  // namespace Plimora
