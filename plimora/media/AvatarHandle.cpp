/*
 * Turns clicks and drag steps into calls on the owner's two outputs. ClickButton invokes a
 * button's onClick, which reaches the listeners InitButtons attached, so InitButtons has to run
 * first, and once: a second run would attach each click again.
 */
#include "plimora/media/AvatarHandle.h"

namespace Plimora {

void AvatarHandle::InitButtons() {
  const Engine::Ref<AvatarHandle> self(this);
  auto press = [self](HandleButtonType type, float value) {
    if (self && self->OnClickButton) self->OnClickButton(type, value);
  };
  // Must keep the order of ButtonIndex, since the loop below pairs clicks[i] with buttons[i].
  const std::array<std::function<void()>, 5> clicks = {
      [press] { press(HandleButtonType::Rotate, kTurnDegrees); },
      [self] { if (self) self->isMove = true; },
      [self] { if (self) self->HideHandle(); },
      [press] { press(HandleButtonType::Down, scale); },
      [press] { press(HandleButtonType::Up, scale); },
  };
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->onClick.AddListener(clicks[i]);
}

void AvatarHandle::HideHandle() {
  if (handleObject) handleObject->SetActive(false);
}

bool AvatarHandle::ClickButton(Engine::GameObject* hit) {
  // Cleared first so that an earlier move press cannot start a drag; the move button's listener
  // sets it again during Invoke, before the return reads it.
  isMove = false;
  if (Engine::Button* button = hit ? hit->GetComponent<Engine::Button>() : nullptr) {
    button->onClick.Invoke();
  } else {
    ActiveHandle();
  }
  return isMove;
}

bool AvatarHandle::MoveHandle(Engine::Vector3 delta) {
  if (handleObject) {
    Engine::Transform* handle = handleObject->transform();
    handle->SetPosition(handle->position() + Engine::Vector3(delta.x, delta.y, 0));
  }
  // The output receives the whole step, z included, though the handle itself moved only in x and
  // y.
  if (OnClickMoveButton) OnClickMoveButton(delta);
  return true;
}

}  // namespace Plimora
