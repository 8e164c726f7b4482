// MiboFarmTreeType: the kinds of tree a farm soil grows; travels as its integer value. Each fruit
// grows from the seed of the same name (SeedType); coffee needs none. Constants; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "plimora/games/SeedType.h"

namespace Plimora {

enum class MiboFarmTreeType : std::int32_t { Coffee = 0, Apple = 1, Grape = 2, Peach = 3, Cnt = 4 };

// The kind of a stored number, or none for a number that names no tree.
constexpr std::optional<MiboFarmTreeType> MiboFarmTreeTypeOf(std::int32_t value) {
  if (value < 0 || value >= static_cast<std::int32_t>(MiboFarmTreeType::Cnt)) return std::nullopt;
  return static_cast<MiboFarmTreeType>(value);
}

// The member's name, as templates and sprites are named after it.
constexpr std::string_view MiboFarmTreeTypeName(MiboFarmTreeType type) {
  switch (type) {
    case MiboFarmTreeType::Coffee: return "Coffee";
    case MiboFarmTreeType::Apple: return "Apple";
    case MiboFarmTreeType::Grape: return "Grape";
    case MiboFarmTreeType::Peach: return "Peach";
    case MiboFarmTreeType::Cnt: break;
  }
  return "Cnt";
}

// The seed a tree grows from; none for coffee.
constexpr std::optional<SeedType> SeedOf(MiboFarmTreeType type) {
  switch (type) {
    case MiboFarmTreeType::Apple: return SeedType::Apple;
    case MiboFarmTreeType::Grape: return SeedType::Grape;
    case MiboFarmTreeType::Peach: return SeedType::Peach;
    default: return std::nullopt;
  }
}

// The farm's items in the inventory and the store: the item group of farm items and the type of seeds.
struct ItemCode {
  static constexpr const char* MIBOFARM_GROUPCODE = "5101";
  static constexpr const char* SEED_TYPECODE = "5201";
};

}  // namespace Plimora
