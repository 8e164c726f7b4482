#include "plimora/companions/Pet.h"

namespace Plimora {

void Pet::InitPetTransform() {
  if (_owner) transform()->SetPositionAndRotation(_owner->TransformPoint(_startOffset), _owner->rotation());
  _isFollowing = true;
}

}  // namespace Plimora
