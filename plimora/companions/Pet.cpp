#include "plimora/companions/Pet.h"

namespace Plimora {

void Pet::Init(Engine::Transform* playerToFollow, const PetData& info) {
  _owner = playerToFollow;
  _info = info;
  InitPetTransform();
}

void Pet::InitPetTransform() {
  if (_owner) transform()->SetPositionAndRotation(_owner->TransformPoint(_startOffset), _owner->rotation());
  _isFollowing = true;
}

}  // namespace Plimora
