// LayerMask: a set of the 32 object layers as a bit mask, and the table of layer names (the engine's
// built-in names plus the project's own, set once at start-up). The name table is process state,
// restored to the built-ins when tests reset the engine. Main thread only.
//
//   Engine::LayerMask::SetLayerName(8, "Floor");
//   int floorOnly = Engine::LayerMask::GetMask("Floor");
//   bool isFloor = (floorOnly & (1 << go->layer())) != 0;
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}
  constexpr operator int() const { return value; }

  // -1 for a name no layer carries.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or a number out of range.
  static std::string LayerToName(int layer);
  // The mask of every named layer; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }

  // Names a project layer (3 and 6..31); built-in layers keep their names (refused with an error).
  static bool SetLayerName(int layer, std::string name);
};

}  // namespace Engine
