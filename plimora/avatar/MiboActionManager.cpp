/*
 * Switches showcase objects on and off; empty references are skipped, so a scene may leave fields
 * unset.
 */
#include "plimora/avatar/MiboActionManager.h"

#include "engine/input/Input.h"

namespace Plimora {

void MiboActionManager::Update() {
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Space)) PlayAnimation();
}

void MiboActionManager::PlayAnimation() {
  // The tag may stand anywhere in a child's name. Children without it are switched off, and
  // repeating the call gives the same result.
  if (avatarObj) {
    for (Engine::Transform* child : avatarObj->transform()->children())
      child->gameObject()->SetActive(child->gameObject()->name().find("[ACTIVE]") != std::string::npos);
  }
  for (const auto& overlay : checkerAndBorder)
    if (overlay) overlay->SetActive(true);
}

void MiboActionManager::ToggleAvatars(bool isActive) {
  for (const auto& avatar : avatars)
    if (avatar) avatar->SetActive(isActive);
}

void MiboActionManager::OnCreationBtnClick() {
  if (fakePickUI) fakePickUI->SetActive(true);
}

}  // namespace Plimora
