// The small helpers beside Utility: map insertion that keeps an existing value, the XZ part of a
// vector, a half-open range test, the weather's kelvin conversions and the components below an
// object. Stateless, header-only; main thread for the scene-object helper, any thread otherwise.
//
//   DictionaryExtenstions::AddIfHasNotKey(cache, key, value);
//   auto buttons = EngineExtensions::GetComponentsOnlyInChildren<Engine::Button>(panel, true);
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Plimora {

struct DictionaryExtenstions {
  // Adds the pair only when the key is missing.
  template <class Map, class Key, class Value>
  static void AddIfHasNotKey(Map& dictionary, Key&& key, Value&& value) {
    dictionary.try_emplace(std::forward<Key>(key), std::forward<Value>(value));
  }
};

struct Vector3Extensions {
  static Engine::Vector2 XZ(Engine::Vector3 vector) { return {vector.x, vector.z}; }
};

struct MathExtensions {
  // min <= testValue < max, whichever order the bounds come in.
  template <class T>
  static bool IsBetweenRange(T testValue, T value1, T value2) {
    return std::min(value1, value2) <= testValue && testValue < std::max(value1, value2);
  }
};

struct Weather {
  // The town's weather effects, named as the weather service's descriptions word them.
  static constexpr const char* Clear = "clear";
  static constexpr const char* Snow = "snow";
  static constexpr const char* Clouds = "clouds";
  static constexpr const char* Rain = "rain";
  static constexpr const char* Sleet = "sleet";

  static float ConvertToCelsius(float temperature) { return temperature - 273.15f; }
  static float ConvertToFahrenheit(float temperature) { return (temperature - 273.15f) * 9.0f / 5.0f + 32.0f; }
};

struct EngineExtensions {
  // The components of the children and everything below them; the parent's own are left out.
  template <class T>
  static std::vector<T*> GetComponentsOnlyInChildren(const Engine::GameObject* parent, bool includeInactive) {
    if (!parent) return {};
    std::vector<T*> found = parent->GetComponentsInChildren<T>(includeInactive);
    std::erase_if(found, [parent](T* c) { return c->gameObject() == parent; });
    return found;
  }
};

}  // namespace Plimora
