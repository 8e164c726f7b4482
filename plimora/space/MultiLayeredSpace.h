// MultiLayeredSpace and SpaceLayer: the layered half of a space model, what is placed in it: layers
// holding states. Plain records owned by shared_ptr from their parent record; main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/space/RecordJson.h"
#include "plimora/space/Space.h"
#include "plimora/space/State.h"
#include "plimora/space/Transform.h"

namespace ZARARezaz {

class LoadContext;
class MultiLayeredSpaceStructure;
class SpaceLayerStructure;

// In memory the states are one list in any order; the scene file holds one list per kind, so a read
// layer's states come back grouped by kind (texts, images, videos, assetBundles, cellSpacePoints,
// transitions, lines, occluders, checkPoints, models, numPoints, parentTransforms, doorways,
// blueprintObjects), each kind in its own order. Dialog and light states and absent entries are not
// written; the "dialogs" and "lights" lists of a file are always empty.
struct SpaceLayer : Space {
  std::shared_ptr<Transform> transform = std::make_shared<Transform>();
  std::vector<std::shared_ptr<State>> states;

  SpaceLayer() = default;
  SpaceLayer(const std::filesystem::path& folder, const SpaceLayerStructure& component);
  // The layer object at rest under parent (the caller places it) with its states built.
  Engine::GameObject* Instantiate(const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) const;
};

struct MultiLayeredSpace {
  std::string name;
  bool active = false;
  std::shared_ptr<Transform> transform;
  std::vector<std::shared_ptr<SpaceLayer>> spaceLayers;

  MultiLayeredSpace() = default;
  MultiLayeredSpace(bool active, const std::filesystem::path& folder, const MultiLayeredSpaceStructure& component);
  Engine::GameObject* Instantiate(const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) const;
};
PLIMORA_JSON_RECORD(MultiLayeredSpace, name, active, transform, spaceLayers)

// SpaceLayer's default holds a Transform; the zero-valued layer holds none.
template <>
const Engine::JsonValue& ZeroJson<SpaceLayer>();

}  // namespace ZARARezaz

template <>
struct Engine::JsonCodec<ZARARezaz::SpaceLayer> {
  static bool Read(const JsonValue& json, ZARARezaz::SpaceLayer& out, const JsonPath& path);
  static bool Read(JsonNode json, ZARARezaz::SpaceLayer& out, const JsonPath& path);
  static JsonValue Write(const ZARARezaz::SpaceLayer& layer);
};
