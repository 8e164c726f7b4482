// IInteraction: anything the player's interaction module can make current: told when the player
// arrives at it and when the player leaves (or picking stops). IFixedInteraction marks one that, once
// current, stays current while any of its colliders is within reach, whatever the view or walls say.
// Implemented by scene components; main thread only.
#pragma once

namespace Plimora {

class IInteraction {
 public:
  virtual ~IInteraction() = default;
  virtual void OnStartInteraction() = 0;
  virtual void OnFinshInteraction() = 0;
};

class IFixedInteraction : public virtual IInteraction {};

}  // namespace Plimora
