// BlueprintRef: a data asset's reference to a blueprint by its path, written in JSON as the path
// text; Get() gives the template (built on first use), or null when no builder is registered. A
// plain value; main thread only.
//
//   struct ShopItems : Engine::DataAsset { std::vector<Engine::BlueprintRef> cells; };
//   PLIMORA_JSON_RECORD(ShopItems, cells)            // {"cells": ["Blueprints/UI/ItemButton"]}
//   Engine::Instantiate(items->cells[0].Get(), content);
#pragma once

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/json/JsonCodec.h"

namespace Engine {

struct BlueprintRef {
  std::string path;

  GameObject* Get() const { return path.empty() ? nullptr : Blueprints::Get(path); }
  friend bool operator==(const BlueprintRef&, const BlueprintRef&) = default;
};

template <>
struct JsonCodec<BlueprintRef> {
  static bool Read(const JsonValue& json, BlueprintRef& out, const JsonPath& path) {
    return JsonCodec<std::string>::Read(json, out.path, path);
  }
  static JsonValue Write(const BlueprintRef& value) { return value.path; }
};

}  // namespace Engine
