/*
 * Slides the lobby's two background halves and the avatar stage between three layouts, and turns
 * taps on a figure into requests to LobbyDecorateModes. Awake fixes the avatar layout's offset
 * from the screen size once, so later size changes do not alter it.
 */
#include "plimora/lobby/LobbyBackground.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "plimora/lobby/LobbyDecorateModes.h"

namespace Plimora {

// The offsets are negative, so std::max caps how far left the half goes. At 2160x1080 the ratio 2
// times about -173.08 gives -346.15; at 2700x1080 the product is -432.7 and -400 is returned. A
// height of zero or less also gives -400, which avoids the division.
float LobbyBackground::MoveValueFor(float screenWidth, float screenHeight) {
  if (screenHeight <= 0) return maxMoveWidthValue;
  return std::max(screenWidth / screenHeight * (moveWidthValue / (baseWidth / baseHeight)), maxMoveWidthValue);
}

Engine::Transform* LobbyBackground::AvatarPreviewAnchor() const {
  return _avatarPreviewPlace ? _avatarPreviewPlace->ProductRoot() : nullptr;
}

void LobbyBackground::Awake() {
  _moveValue = MoveValueFor(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
  if (!avatarOrPetDragRotator) avatarOrPetDragRotator = GetComponent<AvatarOrPetDragRotator>();
}

void LobbyBackground::ApplyAvatarDecorateBackground() {
  // The halves stay backgroundWidth apart in each layout, so they move as one picture.
  Slide(_moveValue, _moveValue + backgroundWidth, decorateAvatarAnchorX);
}

void LobbyBackground::ApplyPetDecorateBackground() { Slide(-backgroundWidth, 0, decorateAvatarAnchorX); }

void LobbyBackground::ApplyNormalBackground() { Slide(0, backgroundWidth, normalAvatarAnchorX); }

void LobbyBackground::Slide(float avatarHalfX, float petHalfX, float stageX) {
  Engine::Transform* stage = _avatarPreviewPlace ? _avatarPreviewPlace->transform() : nullptr;
  const std::pair<Engine::Transform*, float> moves[] = {
      {_avatarBackground.get(), avatarHalfX}, {_petBackground.get(), petHalfX}, {stage, stageX}};
  for (const auto& [moved, x] : moves) {
    if (!moved) continue;
    // A new slide replaces one still running, so a quick change of mind ends where it points.
    Engine::Tween::KillTweensOf(moved);
    Engine::Tweens::LocalMoveX(moved, x, animTime);
  }
}

void LobbyBackground::OnPointerClick(Engine::PointerEventData& eventData) {
  if (Engine::Input::touchCount() > 1) return;
  AvatarOrPetDragRotator* rotator = avatarOrPetDragRotator.get();
  if (!rotator || rotator->ObjectDraging()) return;
  Player* player = nullptr;
  Pet* pet = nullptr;
  if (!rotator->IsHitPlayerOrPet(eventData.position, player, pet)) return;
  LobbyDecorateModes* modes = LobbyDecorateModes::GetInstance();
  if (!modes) return;
  // The avatar wins if the hit test fills in both pointers.
  if (player) {
    modes->OnClickDecorateAvatar();
  } else {
    modes->OnClickDecoratePet();
  }
}

}  // namespace Plimora
