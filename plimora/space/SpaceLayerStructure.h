// SpaceLayerStructure: a layer object of a built space with its state objects, in order; whatever
// is added here is written on the next save. Owned by its object; main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ZARARezaz {

struct Transform;
struct State;

class SpaceLayerStructure : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> States;

  SpaceLayerStructure() = default;
  SpaceLayerStructure(const SpaceLayerStructure&) = default;

  std::shared_ptr<Transform> GetTransform() const;
  // The states' records in list order; objects that give none are left out.
  std::vector<std::shared_ptr<State>> GetStates(const std::filesystem::path& folder) const;
  // Appends the object and makes it a child of the layer, keeping its world placement.
  void AddState(Engine::GameObject* state);
};

}  // namespace ZARARezaz
