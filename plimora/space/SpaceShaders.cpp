/*
 * Supplies two shaders to the space model: one described here property by property and registered
 * once, the other looked up by name among the engine's own.
 */
#include "plimora/space/SpaceShaders.h"

#include <cassert>

#include "plimora/space/Geometry.h"

namespace ZARARezaz {
namespace {

// Colours use the vector and numbers use the value; whichever is left out stays zero, as for _Mode
// and _DstBlend below.
Engine::ShaderProperty Prop(std::string_view name, Engine::ShaderPropertyType type, Engine::Vector4 vector = {},
                            float value = 0) {
  return {std::string(name), type, vector, value};
}

Engine::ShaderDesc BoundaryDesc() {
  using Type = Engine::ShaderPropertyType;
  Engine::ShaderDesc desc;
  desc.name = std::string(SpaceShaders::CELL_SPACE_BOUNDARY);
  desc.properties = {
      Prop("_Color", Type::Color, {1, 1, 1, 1}),
      Prop("_MainTex", Type::Texture),
      Prop("_SpecColor", Type::Color, {0.5f, 0.5f, 0.5f, 1}),
      Prop("_SpecMap", Type::Texture),
      Prop("_BumpMap", Type::Texture),
      Prop("_EmissionColor", Type::Color, {0, 0, 0, 1}),
      Prop("_Glossiness", Type::Range, {}, 0.5f),
      Prop("_Mode", Type::Float),
      Prop("_SrcBlend", Type::Float, {}, 1),
      Prop("_DstBlend", Type::Float),
      Prop("_ZWrite", Type::Float, {}, 1),
      Prop(Object::BOUNDARY_LOCAL_POS_START, Type::Vector),
      Prop(Object::BOUNDARY_LOCAL_POS_END, Type::Vector),
  };
  return desc;
}

}  // namespace

Engine::Shader* SpaceShaders::CellSpaceBoundary() {
  // The static makes later calls return the same shader instead of registering the name again.
  static Engine::Shader* const shader = Engine::Shader::Register(BoundaryDesc());
  return shader;
}

Engine::Shader* SpaceShaders::LegacyDiffuse() {
  // Looked up on each call and not kept. In builds without asserts, a failed lookup reaches the
  // caller as null.
  Engine::Shader* shader = Engine::Shader::Find(LEGACY_DIFFUSE);
  assert(shader && "the engine's built-in shaders include the legacy diffuse one");
  return shader;
}

}  // namespace ZARARezaz
