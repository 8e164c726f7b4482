// RoadSignPropBlueprints: the town props of the eleven road signs, under the town editor's prop
// folder with the sign's blueprint path: a post and the sign's plate with a 3D label for each line
// where its layout puts it (the object-address sign with its report sentence below), the sign's
// model that draws the stored lines, and the interaction that opens the sign's popup. Register once
// at start-up (and after an engine reset in tests); main thread only.
#pragma once

#include <string>
#include <string_view>

namespace Plimora {

class RoadSignPropBlueprints {
 public:
  static constexpr const char* kPropFolder = "Blueprints/MiboTown/Props/";
  // World units per popup pixel of the sign's layout.
  static constexpr float kUnitsPerPixel = 0.002f;
  static constexpr float kPlateBottom = 1.6f;

  static void Register();
  static std::string PropPath(std::string_view blueprintPath) { return std::string(kPropFolder).append(blueprintPath); }
};

}  // namespace Plimora
