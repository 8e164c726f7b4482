// AvatarOrPetDragRotator: turns the avatar or the pet standing on the lobby's background about its
// own up axis while the user drags across it with one finger. While a drag holds a target, the
// lobby ignores taps on the avatar and the pet. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace Plimora {

class Player;
class Pet;

class AvatarOrPetDragRotator : public Engine::Behaviour,
                               public Engine::IBeginDragHandler,
                               public Engine::IDragHandler,
                               public Engine::IEndDragHandler {
 public:
  static constexpr float ROTATE_SPEED = 10;
  static constexpr float kRayLength = 100;

  AvatarOrPetDragRotator() = default;
  AvatarOrPetDragRotator(const AvatarOrPetDragRotator& other) = default;

  bool ObjectDraging() const { return _objectDraging; }
  Engine::GameObject* DragTarget() const { return _dragTarget.get(); }
  // Whether the screen point lies over the avatar of a player (preferred) or over a pet, and which.
  bool IsHitPlayerOrPet(Engine::Vector2 screenPoint, Player*& player, Pet*& pet) const;

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  // Dragging right turns the target clockwise seen from above.
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 private:
  Engine::Ref<Engine::GameObject> _dragTarget;
  bool _objectDraging = false;
};

}  // namespace Plimora
