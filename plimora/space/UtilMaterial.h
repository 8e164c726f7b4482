// UtilMaterial: reads and writes a material's vector properties, logging "No Property:{0}" for one
// its shader does not declare instead of failing. Static; main thread only.
#pragma once

#include <string_view>

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"

namespace ZARARezaz {

class UtilMaterial {
 public:
  // (0, 0, 0, 0) for a property the shader lacks.
  static Engine::Vector4 GetVector(const Engine::Material& mat, std::string_view name);
  // Changes nothing for a property the shader lacks.
  static void SetVector(Engine::Material& mat, std::string_view name, Engine::Vector4 input);
};

}  // namespace ZARARezaz
