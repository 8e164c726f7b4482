// GroupStructure: a group object of a built space (a wall with its tiles): its geometry objects and
// wall-piece values, and the records of kinds that build no object (faces, cuboids, non-cuboids),
// kept so that a save writes them back as they were read. Owned by its object; main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace ZARARezaz {

struct Transform;
struct Geometry;

class GroupStructure : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> Geometries;
  Engine::Vector3 scale;
  float length = 0;
  std::string wallType;
  std::vector<std::shared_ptr<Geometry>> keptGeometries;

  GroupStructure() = default;
  GroupStructure(const GroupStructure&) = default;

  std::shared_ptr<Transform> GetTransform() const;
  // The geometry objects' records in list order (an entry may be null), then the kept records.
  std::vector<std::shared_ptr<Geometry>> GetGeometries(const std::filesystem::path& folder) const;
  Engine::Vector3 GetScale() const { return scale; }
  float GetLength() const { return length; }
  const std::string& GetWallType() const { return wallType; }
};

}  // namespace ZARARezaz
