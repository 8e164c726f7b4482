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

void MiboPhotoAvatarArea::InitButtons() {
  const Engine::Ref<MiboPhotoAvatarArea> self(this);
  auto press = [self](HandleButtonType type, float value) {
    if (self && self->OnClickButton) self->OnClickButton(type, value);
  };
  const std::array<std::function<void()>, 5> clicks = {
      [press] { press(HandleButtonType::Rotate, 45); },
      [self] { if (self) self->isMove = true; },
      [self] { if (self && self->handleObject) self->handleObject->SetActive(false); },
      [press] { press(HandleButtonType::Down, scale); },
      [press] { press(HandleButtonType::Up, scale); },
  };
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->onClick.AddListener(clicks[i]);
}

bool MiboPhotoAvatarArea::ClickButton(Engine::GameObject* hit) {
  isMove = false;
  if (Engine::Button* button = hit ? hit->GetComponent<Engine::Button>() : nullptr) {
    button->onClick.Invoke();
  } else {
    ActiveHandle();
  }
  return isMove;
}

void MiboPhotoAvatarArea::ActiveHandle() {
  if (!handleObject) return;
  Engine::Vector3 at = defaultHandlePosition;
  if (Engine::GameObject* avatar = MiboPhotoDataManager::Instance().GetAvatar())
    at += avatar->transform()->localPosition();
  handleObject->transform()->SetPosition(at);
  handleObject->SetActive(true);
}

bool MiboPhotoAvatarArea::ClickButtonMove(float dx, float dy, float dz) {
  if (handleObject) {
    Engine::Transform* handle = handleObject->transform();
    handle->SetPosition(handle->position() + Engine::Vector3(dx, dy, 0));
  }
  if (OnClickMoveButton) OnClickMoveButton({dx, dy, dz});
  return true;
}

void MiboPhotoAvatarArea::ResetPosition(float x, float y, float z) {
  if (handleObject) handleObject->transform()->SetLocalPosition({x, y - 15, z});
}

}  // namespace Plimora
