// MultiLayeredSpaceStructure: the multi-layered-space object of a built space with its layer
// objects; builders add states to a layer through it. Owned by its object; main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ZARARezaz {

struct Transform;
struct SpaceLayer;

class MultiLayeredSpaceStructure : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> SpaceLayers;

  MultiLayeredSpaceStructure() = default;
  MultiLayeredSpaceStructure(const MultiLayeredSpaceStructure&) = default;

  std::shared_ptr<Transform> GetTransform() const;
  std::vector<std::shared_ptr<SpaceLayer>> GetSpaceLayers(const std::filesystem::path& folder) const;
  // Nothing when the index is outside the layers or that layer has no SpaceLayerStructure.
  void AddState(int layerIndex, Engine::GameObject* state) const;
};

}  // namespace ZARARezaz
