// AvatarMeshHelper: on a skinned item template, the names of the bones its mesh is bent by: the root
// bone and the bones in the order of the mesh's bone slots, so the body can bind the item to its own
// skeleton by name. Data only; owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Plimora {

class AvatarMeshHelper : public Engine::Component {
 public:
  std::string rootBone;
  std::vector<std::string> bones;

  AvatarMeshHelper() = default;
  AvatarMeshHelper(const AvatarMeshHelper& other) = default;
};

}  // namespace Plimora
