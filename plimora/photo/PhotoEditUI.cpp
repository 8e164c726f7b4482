/*
 * Puts a picture on the crop page and passes the shown one to the platform cropper. Show(filePath)
 * fills targetImage; the parameterless Show reads that sprite back as a texture, so it closes the
 * page when there is none. Both finish after the caller has moved on, so they hold a Ref and test
 * it before touching the page.
 */
#include "plimora/photo/PhotoEditUI.h"

#include "engine/core/GameObject.h"
#include "engine/platform/ImageCropper.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoUtility.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

void PhotoEditUI::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { Hide(); });
  gameObject()->SetActive(false);
}

void PhotoEditUI::Show() {
  gameObject()->SetActive(true);
  if (targetImage) targetImage->gameObject()->SetActive(true);
  const Engine::Sprite* sprite = targetImage ? targetImage->sprite().get() : nullptr;
  std::shared_ptr<Engine::Texture2D> picture = sprite ? MiboPhotoUtility::SpriteToTexture(*sprite) : nullptr;
  if (!picture) {
    Hide();
    return;
  }
  const Engine::Ref<PhotoEditUI> self(this);
  Engine::ImageCropper::Show(std::move(picture), [self](bool ok, std::shared_ptr<Engine::Texture2D>,
                                                        std::shared_ptr<Engine::Texture2D> cropped) {
    if (!self) return;
    // An ok result without a texture counts as a failure, so the old background stays.
    if (!ok || !cropped) {
      self->Hide();
      return;
    }
    // The page is left open here, so the same picture can be cut again.
    if (MiboPhotoAvatarArea* area = MiboPhotoDataManager::Instance().GetAvatarArea())
      area->SetBackgroundImage(std::move(cropped));
  });
}

Engine::Task<> PhotoEditUI::Show(std::string filePath) {
  const Engine::Ref<PhotoEditUI> self(this);
  gameObject()->SetActive(true);
  std::shared_ptr<Engine::Sprite> picture = co_await MiboPhotoUtility::GetImage(std::move(filePath));
  if (!self) co_return;
  if (picture && targetImage) {
    targetImage->SetSprite(std::move(picture));
    targetImage->gameObject()->SetActive(true);
    co_return;
  }
  // Reached for a failed load or a page without targetImage; the page stays active behind the
  // popup until confirm is pressed.
  auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kBadPath) |
                UI::setConfirmButtonText("확인") | UI::addConfirmButtonClicked([self] {
                  if (self) self->Hide();
                });
  if (popup) popup->Show();
}

}  // namespace Plimora
