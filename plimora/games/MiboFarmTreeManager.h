// MiboFarmTreeManager: the farm scene's trees, on the object named "CoffeeTreeManager". So far the
// list of soils, one per planting place, numbered from 0; the farm's state comes with its own work.
// Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/games/Soil.h"

namespace Plimora {

class MiboFarmTreeManager : public Engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "CoffeeTreeManager";

  std::vector<Engine::Ref<Soil>> soils;

  MiboFarmTreeManager() = default;
  MiboFarmTreeManager(const MiboFarmTreeManager& other) = default;

  // The scene's farm, or null outside the farm.
  static MiboFarmTreeManager* Find() {
    Engine::GameObject* object = Engine::GameObject::Find(kObjectName);
    return object ? object->GetComponent<MiboFarmTreeManager>() : nullptr;
  }
  // The soil of that number, or null.
  Soil* SoilAt(std::int32_t index) const {
    return index >= 0 && index < static_cast<std::int32_t>(soils.size()) ? soils[std::size_t(index)].get() : nullptr;
  }
};

}  // namespace Plimora
