// Pet: the user's pet in the world. So far only its start place beside its owner, where the client
// root puts it after a spawn; following, care and chat come with the pets' own work. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Plimora {

class Pet : public Engine::Behaviour {
 public:
  // The player it follows, and where beside the owner it starts (in the owner's frame).
  Engine::Ref<Engine::Transform> _owner;
  Engine::Vector3 _startOffset{-1, 0, -1};

  Pet() = default;
  Pet(const Pet& other) = default;

  // Back at the start place with the owner's rotation, following again.
  void InitPetTransform();
  bool IsFollowing() const { return _isFollowing; }
  void StopFollowing() { _isFollowing = false; }

 private:
  bool _isFollowing = true;
};

}  // namespace Plimora
