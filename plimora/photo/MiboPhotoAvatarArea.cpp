/*
 * Shows a picture behind the avatar and places the handle relative to it. Start records the
 * handle's world position before hiding it, and ActiveHandle adds the avatar's local position to
 * that record, so repeated calls do not add up.
 */
#include "plimora/photo/MiboPhotoAvatarArea.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoUtility.h"

namespace Plimora {

void MiboPhotoAvatarArea::SetBackgroundImage(std::shared_ptr<Engine::Sprite> sprite) {
  if (backgroundImage) backgroundImage->SetSprite(std::move(sprite));
}

void MiboPhotoAvatarArea::SetBackgroundImage(std::shared_ptr<Engine::Texture2D> texture) {
  SetBackgroundImage(MiboPhotoUtility::WholeSprite(std::move(texture)));
}

void MiboPhotoAvatarArea::Start() {
  InitButtons();
  if (!handleObject) return;
  defaultHandlePosition = handleObject->transform()->position();
  if (handleObject->activeSelf()) handleObject->SetActive(false);
}

void MiboPhotoAvatarArea::ActiveHandle() {
  if (!handleObject) return;
  Engine::Vector3 at = defaultHandlePosition;
  if (Engine::GameObject* avatar = MiboPhotoDataManager::Instance().GetAvatar())
    at += avatar->transform()->localPosition();
  handleObject->transform()->SetPosition(at);
  handleObject->SetActive(true);
}

// The handle sits 15 below the given height in its parent's space: y = 20 places it at 5, and y =
// 0 at -15.
void MiboPhotoAvatarArea::ResetPosition(float x, float y, float z) {
  if (handleObject) handleObject->transform()->SetLocalPosition({x, y - 15, z});
}

}  // namespace Plimora
