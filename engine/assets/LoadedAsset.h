// LoadedAsset and AssetPtr<T>: what a load by path finds (a blueprint template, or an asset held by
// std::shared_ptr) and how a typed load hands it out: templates and their components as raw
// pointers (the engine owns them), everything else shared. Main thread only.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

template <class T>
inline constexpr bool kIsSceneObject = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;

template <class T>
using AssetPtr = std::conditional_t<kIsSceneObject<T>, T*, std::shared_ptr<T>>;

struct LoadedAsset {
  GameObject* blueprint = nullptr;
  std::shared_ptr<Object> asset;

  bool empty() const { return !blueprint && !asset; }
  Object* get() const { return blueprint ? static_cast<Object*>(blueprint) : asset.get(); }

  // The asset when it is a T; for a component type, that component of the template.
  template <class T>
  AssetPtr<T> As() const {
    if constexpr (std::is_same_v<T, GameObject>) {
      return blueprint;
    } else if constexpr (std::is_base_of_v<Component, T>) {
      return blueprint ? blueprint->GetComponent<T>() : nullptr;
    } else {
      return std::dynamic_pointer_cast<T>(asset);
    }
  }
};

}  // namespace Engine
