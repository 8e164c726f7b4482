// PrimalSpace, CellSpace and Group: the primal half of a space model, its built shell: cells (rooms,
// floors) holding groups (a wall with its tiles), which hold geometries. Plain records owned by
// shared_ptr from their parent record; main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Vector3.h"
#include "plimora/space/Geometry.h"
#include "plimora/space/RecordJson.h"
#include "plimora/space/Space.h"
#include "plimora/space/Transform.h"

namespace ZARARezaz {

class LoadContext;
class PrimalSpaceStructure;
class CellSpaceStructure;
class GroupStructure;

// In memory the geometries are one list in any order; the scene file holds one list per kind, in
// which a read group's geometries come back grouped by kind (faces, quads, cuboids, nonCuboids,
// objects, assetBundles, blueprintModels), each kind in its own order. Absent entries are not written.
struct Group : Space {
  std::shared_ptr<Transform> transform;
  bool active = false;
  Engine::Vector3 scale;
  float length = 0;
  std::string wallType;
  std::vector<std::shared_ptr<Geometry>> geometries;

  Group() = default;
  Group(const std::filesystem::path& folder, const GroupStructure& component);
  Engine::GameObject* Instantiate(const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) const;
};

struct CellSpace {
  std::string name;
  bool active = true;
  std::shared_ptr<Transform> transform;
  std::vector<std::shared_ptr<Group>> groups;

  CellSpace() = default;
  CellSpace(const std::filesystem::path& folder, const CellSpaceStructure& component);
  Engine::GameObject* Instantiate(const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) const;
};
PLIMORA_JSON_RECORD(CellSpace, name, active, transform, groups)

struct PrimalSpace {
  std::string name;
  bool active = true;
  std::shared_ptr<Transform> transform;
  std::vector<std::shared_ptr<CellSpace>> cellSpaces;

  PrimalSpace() = default;
  PrimalSpace(bool active, const std::filesystem::path& folder, const PrimalSpaceStructure& component);
  Engine::GameObject* Instantiate(const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) const;
};
PLIMORA_JSON_RECORD(PrimalSpace, name, active, transform, cellSpaces)

}  // namespace ZARARezaz

template <>
struct Engine::JsonCodec<ZARARezaz::Group> {
  static bool Read(const JsonValue& json, ZARARezaz::Group& out, const JsonPath& path);
  static bool Read(JsonNode json, ZARARezaz::Group& out, const JsonPath& path);
  static JsonValue Write(const ZARARezaz::Group& group);
};
