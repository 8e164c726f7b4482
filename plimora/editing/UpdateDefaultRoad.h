// UpdateDefaultRoad: gives the road pieces a town scene places by default ("Road001" to "Road006")
// the catalogue template of their road kind, so extending one makes ordinary pieces of that kind.
// Static; main thread only.
#pragma once

#include <string_view>

namespace Plimora {

class EditableObject;

class UpdateDefaultRoad {
 public:
  struct DefaultRoadData {
    static constexpr const char* ROAD001 = "Basic/2804_Roads/Road001";
    static constexpr const char* ROAD002 = "Basic/2804_Roads/Road002";
    static constexpr const char* ROAD003 = "Basic/2804_Roads/Road003";
    static constexpr const char* ROAD004 = "Basic/2804_Roads/Road004";
    static constexpr const char* ROAD005 = "Basic/2804_Roads/Road005";
    static constexpr const char* ROAD006 = "Basic/2804_Roads/Road006";
  };

  // The three characters after the name's first four pick the kind; any other name, a short one
  // included, leaves the path as it is.
  static void SetDefaultRoad(EditableObject& o);
  // The template path for a scene-object name, or empty.
  static std::string_view DefaultRoadPath(std::string_view objectName);
};

}  // namespace Plimora
