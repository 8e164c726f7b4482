/*
 * Keeps one process-wide table of layer names and translates between names, numbers and masks.
 * Every access goes through Names(), which fills the table on first use and registers the same
 * fill to run on engine reset.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 6> kBuiltIn = {"Default", "TransparentFX", "Ignore Raycast", "",
                                                      "Water", "UI"};

// Slot 3 lies inside the built-in range but is empty, so it counts as free for the project.
bool IsBuiltIn(int layer) { return layer >= 0 && layer < 6 && !kBuiltIn[layer].empty(); }

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names;
  static bool init = [] {
    auto fill = [] {
      for (int i = 0; i < LayerMask::kLayerCount; ++i)
        names[i] = i < static_cast<int>(kBuiltIn.size()) ? std::string(kBuiltIn[i]) : std::string();
    };
    fill();
    AddResetHook(fill);
    return true;
  }();
  (void)init;
  return names;
}

}  // namespace

// The lowest layer wins if two share a name. An empty name is refused first, or it would match the
// first unnamed slot.
int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // The shift is unsigned because layer 31 needs the sign bit.
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= static_cast<int>(1u << layer);
  return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount || IsBuiltIn(layer)) {
    Debug::LogError("LayerMask::SetLayerName: layer " + std::to_string(layer) + " cannot be renamed");
    return false;
  }
  Names()[layer] = std::move(name);
  return true;
}

}  // namespace Engine
