/*
 * Lets the user put a picture of their own behind the avatar, or open the editor's AI background
 * screen. The gallery button leads through picking and cropping to the avatar area, and the data
 * manager is then told that an external background is selected. While enabled, the list also
 * listens to that selection and switches its own items off, so none looks chosen beside the
 * external picture.
 */
#include "plimora/photo/MiboPhotoEditSideBackgroundScrollUI.h"

#include "engine/core/Log.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/ImageCropper.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/photo/CreateAIBackgroundUI.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoEditUI.h"

namespace Plimora {

void MiboPhotoEditSideBackgroundScrollUI::Awake() {
  const Engine::Ref<MiboPhotoEditSideBackgroundScrollUI> self(this);
  if (galleryButton)
    galleryButton->onClick.AddListener([self] {
      if (self) self->ActiveAlbum();
    });
  if (aiButton)
    aiButton->onClick.AddListener([self] {
      if (auto* editor = self ? self->gameObject()->GetComponentInParent<MiboPhotoEditUI>(true) : nullptr)
        editor->ShowAIBackgroundUI();
    });
}

void MiboPhotoEditSideBackgroundScrollUI::OnEnable() {
  // A handle of 0 means not subscribed; the check keeps a second enable from adding the listener
  // twice.
  if (externalHandle_) return;
  externalHandle_ = MiboPhotoDataManager::Instance().OnSelectedExternalBackground.Add(
      [self = Engine::Ref<MiboPhotoEditSideBackgroundScrollUI>(this)](bool selected) {
        if (self) self->OnExternalBackground(selected);
      });
}

void MiboPhotoEditSideBackgroundScrollUI::OnDisable() {
  if (externalHandle_) MiboPhotoDataManager::Instance().OnSelectedExternalBackground.Remove(externalHandle_);
  externalHandle_ = 0;
}

bool MiboPhotoEditSideBackgroundScrollUI::ItemsStartOff() const {
  return MiboPhotoDataManager::Instance().IsSelectedExternalBackground();
}

void MiboPhotoEditSideBackgroundScrollUI::OnExternalBackground(bool selected) {
  auto* group = contentsArea ? contentsArea->gameObject()->GetComponent<Engine::ToggleGroup>() : nullptr;
  // Has to come before the toggles are switched off: a group that does not allow it keeps one
  // toggle on. When the external background is dropped, the group requires a choice again.
  if (group) group->SetAllowSwitchOff(selected);
  if (!selected) return;
  for (const auto& made : contentList)
    if (auto* toggle = made ? made->GetComponent<Engine::Toggle>() : nullptr) toggle->SetIsOn(false);
}

void MiboPhotoEditSideBackgroundScrollUI::ActiveAlbum() {
  Engine::Gallery::GetImageFromGallery(
      [self = Engine::Ref<MiboPhotoEditSideBackgroundScrollUI>(this)](std::string path) {
        if (self) self->Crop(std::move(path));
      },
      "", "image/*");
}

void MiboPhotoEditSideBackgroundScrollUI::Crop(std::string path) {
#ifndef NDEBUG
  Engine::Debug::Log("Media path: " + path);
#endif
  // With no picture chosen the path is empty, and the background stays as it was.
  if (path.empty()) return;
  std::shared_ptr<Engine::Texture2D> picture = Engine::Gallery::LoadImageAtPath(path);
  const Engine::Ref<MiboPhotoEditSideBackgroundScrollUI> self(this);
  // There are three outcomes: a cropped picture becomes the background, a result without an
  // original reopens the gallery, and an original without a successful crop changes nothing.
  Engine::ImageCropper::Show(picture, [self](bool ok, std::shared_ptr<Engine::Texture2D> original,
                                             std::shared_ptr<Engine::Texture2D> cropped) {
    if (!self) return;
    if (ok && cropped) {
      if (MiboPhotoAvatarArea* area = MiboPhotoDataManager::Instance().GetAvatarArea())
        area->SetBackgroundImage(std::move(cropped));
      MiboPhotoDataManager::Instance().SetIsSelectedExternalBackground(true);
    } else if (!original) {
      self->ActiveAlbum();
    }
  });
}

}  // namespace Plimora
