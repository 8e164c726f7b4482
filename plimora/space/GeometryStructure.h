// GeometryStructure: marks an object of a built space as a geometry of a kind and reads it back into
// a record of that kind. Owned by its object; main thread.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Component.h"
#include "plimora/space/SpaceTypes.h"

namespace ZARARezaz {

struct Geometry;

class GeometryStructure : public Engine::Component {
 public:
  GeometryType type = GeometryType::Face;
  bool keepShapeOnCreated = false;

  GeometryStructure() = default;
  GeometryStructure(const GeometryStructure&) = default;

  // Null for a kind that is not read back (or an OBJ export that failed).
  std::shared_ptr<Geometry> GetGeometry(const std::filesystem::path& folder) const;
  // An absent record or an unknown kind leaves `type` as it is.
  void SetType(const Geometry* geometry);
};

}  // namespace ZARARezaz
