/*
 * Looks up a road template by three characters of an object's name and writes it into the object's
 * prop data.
 */
#include "plimora/editing/UpdateDefaultRoad.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "plimora/editing/EditableObject.h"

namespace Plimora {

std::string_view UpdateDefaultRoad::DefaultRoadPath(std::string_view objectName) {
  // Guarantees that substr(4, 3) below yields three full characters.
  if (objectName.size() < 7) return {};
  static constexpr std::pair<std::string_view, const char*> kKinds[] = {
      {"001", DefaultRoadData::ROAD001}, {"002", DefaultRoadData::ROAD002}, {"003", DefaultRoadData::ROAD003},
      {"004", DefaultRoadData::ROAD004}, {"005", DefaultRoadData::ROAD005}, {"006", DefaultRoadData::ROAD006}};
  // Neither the first four characters nor anything past the seventh is checked: "Road003 (1)"
  // gives "003" and so ROAD003.
  const std::string_view kind = objectName.substr(4, 3);
  // The returned view points at a string literal, so it stays valid after objectName is gone.
  for (const auto& [code, path] : kKinds)
    if (kind == code) return path;
  return {};
}

void UpdateDefaultRoad::SetDefaultRoad(EditableObject& o) {
  const std::string_view path = DefaultRoadPath(o.gameObject()->name());
  if (!path.empty()) o.PropData().BlueprintPath = std::string(path);
}

}  // namespace Plimora
