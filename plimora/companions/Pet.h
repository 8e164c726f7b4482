// Pet: the user's pet in the world. So far its owner and record, its start place beside the owner,
// where the client root puts it after a spawn, and whether it follows; moving, care, decorations and
// chat come with the pets' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "plimora/companions/PetManager.h"

namespace Plimora {

class Pet : public Engine::Behaviour {
 public:
  // The player it follows, and where beside the owner it starts (in the owner's frame).
  Engine::Ref<Engine::Transform> _owner;
  Engine::Vector3 _startOffset{-1, 0, -1};

  Pet() = default;
  Pet(const Pet& other) = default;

  // Belongs to the owner from now on: takes the record, stands beside the owner and follows it.
  void Init(Engine::Transform* playerToFollow, const PetData& info);
  // Back at the start place with the owner's rotation, following again.
  void InitPetTransform();
  bool IsFollowing() const { return _isFollowing; }
  void StopFollowing() { _isFollowing = false; }
  bool ShouldFollowPlayer() const { return _isFollowing; }
  void SetShouldFollowPlayer(bool follow) { _isFollowing = follow; }
  const PetData& Info() const { return _info; }

 private:
  bool _isFollowing = true;
  PetData _info;
};

}  // namespace Plimora
