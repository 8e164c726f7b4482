// Avatar: the avatar body of a player. So far only the component itself, which the client root
// activates and destroys with the player; the body, outfits and motions come with the avatar's own
// work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class Avatar : public Engine::Behaviour {
 public:
  Avatar() = default;
  Avatar(const Avatar& other) = default;
};

}  // namespace Plimora
