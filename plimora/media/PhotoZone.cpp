/*
 * Runs a photo as a chain of coroutines and button callbacks: OnPhoto checks the stage, moves the
 * other avatars off the camera's layer and poses the player, Ready counts down, Shot renders and
 * ShowConfirm offers the picture. Saving, a refused permission and a cancel lead to OnFinishPhoto,
 * which undoes what the start changed. The moved renderers, the hidden objects and the overlay are
 * kept in fields between the two ends.
 */
#include "plimora/media/PhotoZone.h"


#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResolutionUtilities.h"
#include "plimora/media/GalleryPhoto.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora {

// Copies only the references set on the template. The picture, the moved avatars, the owner and
// the camera's base angle start empty, so a copy takes over nothing of a photo in progress.
PhotoZone::PhotoZone(const PhotoZone& other)
    : Engine::Behaviour(other),
      confirmPopup(other.confirmPopup),
      confirmButton(other.confirmButton),
      cancelButton(other.cancelButton),
      photoCam(other.photoCam),
      photoDoneUI(other.photoDoneUI),
      photoErrorUI(other.photoErrorUI),
      countDownImages(other.countDownImages),
      playerTransform(other.playerTransform) {}

PhotoZone::~PhotoZone() = default;

void PhotoZone::Awake() {
  Client* client = Client::Instance();
  ownerPlayer = client->Player();
  disappearObject.AddObjects({client->PlayerControlUI() ? client->PlayerControlUI()->gameObject() : nullptr,
                              client->MainCanvas(), client->UserPointUI()});
  // A miss does no harm here, since OnPhoto binds again before it changes anything.
  BindStage();
}

// Looks up only what is unset or gone, so references set by the place win over the search by name.
// True means both the camera and the spot are there.
bool PhotoZone::BindStage() {
  if (!photoCam || !playerTransform) {
    if (Engine::GameObject* stage = Engine::GameObject::Find(kStageName)) {
      if (!playerTransform) playerTransform = stage->transform();
      if (!photoCam) photoCam = stage->GetComponentInChildren<Engine::Camera>(true);
    }
    // A camera found anew needs its own angle read, not the one kept from the last.
    _cameraFov = 0;
  }
  if (!photoCam || !playerTransform) return false;
  // 0 stands for "not adjusted yet". Without this check each call would read the already adjusted
  // angle and adjust it once more.
  if (_cameraFov == 0) {
    _cameraFov = photoCam->fieldOfView();
    ResolutionUtilities::UpdateCameraFOVForResolution(photoCam.get(), _cameraFov);
  }
  return true;
}

std::string PhotoZone::PhotoFileName() { return GalleryPhoto::FileName("PhotoZone_"); }

void PhotoZone::OnPhoto() {
  // Checked before any avatar moves: a failed start must leave the others where they were.
  if (!BindStage()) {
    Engine::Debug::LogError(kMissingSetup);
    return;
  }
  ChangeOtherAvatarLayer(Layer::NonePhotozonAvater);
  // Ends a countdown still running, and also the DeactivateLater of an earlier photo, which would
  // otherwise switch the zone off in the middle of this one.
  StopAllCoroutines();
  for (const Engine::Ref<UI::NotificationPanel>& notice : {photoDoneUI, photoErrorUI})
    if (notice) notice->gameObject()->SetActive(false);
  // DeactivateLater leaves the zone switched off after a photo, so it is turned on again before
  // the countdown starts on it.
  gameObject()->SetActive(true);
  if (PlayerController* controller = ownerPlayer ? ownerPlayer->playerController.get() : nullptr) {
    controller->MovePosition(*playerTransform, true);
    controller->Photo();
  }
  StartCoroutine(Ready());
}

Engine::Routine PhotoZone::Ready() {
  photoCam->SetTargetTexture(nullptr);
  photoCam->gameObject()->SetActive(true);
  DeactivateAllUI();
  // Each picture holds for one second, so the template's three and the half second after them put
  // the shot about 3.5 seconds after the start. An empty slot takes no time.
  for (const Engine::Ref<UI::NotificationPanel>& picture : countDownImages) {
    if (!picture) continue;
    if (!picture->gameObject()->activeInHierarchy()) picture->gameObject()->SetActive(true);
    picture->OpenWindow();
    co_await Engine::WaitForSeconds(1);
  }
  co_await Engine::WaitForSeconds(0.5f);
  StartCoroutine(Shot());
}

Engine::Routine PhotoZone::Shot() {
  co_await Engine::WaitForEndOfFrame();
  // The camera belongs to the place and may have gone during the wait.
  if (!photoCam) co_return;
  _photo = GalleryPhoto::Render(*photoCam);
  ShowConfirm();
}

void PhotoZone::ShowConfirm() {
  if (confirmPopup) confirmPopup->SetActive(true);
  const Engine::Ref<PhotoZone> self(this);
  // The save callbacks hold the picture itself, so a later shot that replaces _photo does not
  // change what these buttons save. The zone is tested in each because it may be gone by the
  // click.
  GalleryPhoto::BindConfirm(
      confirmPopup.get(), confirmButton.get(), cancelButton.get(),
      [self, photo = _photo] {
        if (self) self->SavePhoto(photo);
      },
      [self, photo = _photo] {
        if (self) self->SavePhotoIOS(photo);
      },
      [self] {
        if (self) self->OnFinishPhoto();
      });
}

void PhotoZone::SavePhoto(std::shared_ptr<Engine::Texture2D> texture) {
  if (texture) Engine::Gallery::SaveImageToGallery(*texture, kAlbum, PhotoFileName(), &GalleryPhoto::LogSaved);
  if (photoDoneUI) {
    if (!photoDoneUI->gameObject()->activeSelf()) photoDoneUI->gameObject()->SetActive(true);
    photoDoneUI->OpenWindow();
  }
  OnFinishPhoto();
}

void PhotoZone::SavePhotoIOS(std::shared_ptr<Engine::Texture2D> texture) {
  const Engine::Ref<PhotoZone> self(this);
  // Both answers end the photo: granted through SavePhoto, refused through the error notice and
  // OnFinishPhoto.
  GalleryPhoto::WithGalleryPermission(
      [self, texture] {
        if (self) self->SavePhoto(texture);
      },
      [self] {
        if (!self) return;
        if (self->photoErrorUI) {
          self->photoErrorUI->gameObject()->SetActive(true);
          self->photoErrorUI->OpenWindow();
        }
        self->OnFinishPhoto();
      });
}

void PhotoZone::DeactivateAllUI() {
  disappearObject.Disappear();
  Client* client = Client::GetInstance();
  if (ScreenRecorder* recorder = client ? client->Recorder() : nullptr) recorder->OnDeactivateRecordingButtons();
  // Kept in the field so that OnFinishPhoto shows the same overlay again.
  screenUIManager = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true);
  if (screenUIManager) screenUIManager->gameObject()->SetActive(false);
}

void PhotoZone::ChangeOtherAvatarLayer(Layer layer) {
  if (layer == Layer::Default) {
    // Only recorded renderers go back, so avatars that were left alone are not touched. Renderers
    // destroyed since the move, as when a user leaves, are skipped.
    for (auto& [avatar, renderers] : otherPlayerAvatarDic)
      for (const Engine::Ref<Engine::Renderer>& renderer : renderers)
        if (renderer) renderer->gameObject()->SetLayer(static_cast<int>(Layer::Default));
    otherPlayerAvatarDic.clear();
    return;
  }
  otherPlayerAvatarDic.clear();
  for (SessionAvatarController* avatar : Engine::FindObjectsOfType<SessionAvatarController>()) {
    std::vector<Engine::Ref<Engine::Renderer>> moved;
    // The avatar this phone has authority over is its own and stays in the picture.
    if (!avatar->HasStateAuthority()) {
      const std::vector<Engine::Renderer*> renderers = avatar->GetComponentsInChildren<Engine::Renderer>(true);
      bool anyEnabled = false, anyDefault = false;
      for (const Engine::Renderer* renderer : renderers) {
        anyEnabled = anyEnabled || renderer->enabled();
        anyDefault = anyDefault || renderer->gameObject()->layer() == static_cast<int>(Layer::Default);
      }
      // One enabled renderer and one on the default layer are enough, and they need not be the
      // same one. All renderers then move, disabled ones too, so a part switched on during the
      // countdown stays out as well.
      if (anyEnabled && anyDefault) {
        for (Engine::Renderer* renderer : renderers) {
          renderer->gameObject()->SetLayer(static_cast<int>(layer));
          moved.emplace_back(renderer);
        }
      }
    }
    // Avatars that were not moved are listed too, with no renderers, and the restore passes over
    // them.
    otherPlayerAvatarDic.emplace_back(Engine::Ref<Engine::GameObject>(avatar->gameObject()), std::move(moved));
  }
}

void PhotoZone::OnFinishPhoto() {
  ChangeOtherAvatarLayer(Layer::Default);
  if (screenUIManager) screenUIManager->gameObject()->SetActive(true);
  screenUIManager = {};
  disappearObject.Appear();
  if (photoCam) photoCam->gameObject()->SetActive(false);
  if (PlayerController* controller = ownerPlayer ? ownerPlayer->playerController.get() : nullptr)
    controller->FinishPhoto();
  Client* client = Client::GetInstance();
  if (ScreenRecorder* recorder = client ? client->Recorder() : nullptr) recorder->OnActivateRecordingButtons();
  StartCoroutine(DeactivateLater());
}

Engine::Routine PhotoZone::DeactivateLater() {
  // Outlasts the 3 seconds the template gives the done and error notices, which sit under this
  // object and would vanish with it.
  co_await Engine::WaitForSeconds(5);
  gameObject()->SetActive(false);
}

}  // namespace Plimora
