// FruitShopUI: the seed purchase popup of the farm's fruit seller, set up for one kind of seed. So far
// it is set up and shown; buying with coins comes with the farm's own work. Owned by its GameObject
// under the town's canvas; main thread only.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "plimora/games/SeedType.h"

namespace Plimora {

class FruitShopUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/UI/FruitShopUI";

  FruitShopUI() = default;
  FruitShopUI(const FruitShopUI& other) = default;

  void Init(SeedType seedType) { _seedType = seedType; }
  void ShowUI() { gameObject()->SetActive(true); }
  std::optional<SeedType> Seed() const { return _seedType; }

 private:
  std::optional<SeedType> _seedType;
};

}  // namespace Plimora
