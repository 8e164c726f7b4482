// SpaceShaders: the shaders the space model's OBJ materials use: the model's own cell-space boundary
// shader, registered on first use with the properties the OBJ reader, the writer and the Object
// geometry set, and the engine's legacy diffuse shader that MTL materials start with. Main thread.
#pragma once

#include <string_view>

#include "engine/render/Shader.h"

namespace ZARARezaz {

class SpaceShaders {
 public:
  static constexpr std::string_view CELL_SPACE_BOUNDARY = "ZARARezaz/CellSpaceBoundary";
  static constexpr std::string_view LEGACY_DIFFUSE = "Legacy Shaders/Diffuse";

  static Engine::Shader* CellSpaceBoundary();
  static Engine::Shader* LegacyDiffuse();
};

}  // namespace ZARARezaz
