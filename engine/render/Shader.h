// Shader: a named shader and the properties it declares (name, kind, default value), its render
// queue and which properties are its main texture and main colour. Shaders are registered once
// and live for the whole process; Find hands out pointers that stay valid. Main thread only.
//
//   Engine::Shader* lit = Engine::Shader::Find("Universal Render Pipeline/Lit");
//   if (!lit) lit = Engine::Shader::Find("Standard");
//   int id = Engine::Shader::PropertyToID("_BaseColor");   // the same number in every process
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector4.h"

namespace Engine {

enum class ShaderPropertyType { Color, Vector, Float, Range, Texture, Int };

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
  Vector4 defaultVector;     // Color and Vector
  float defaultValue = 0.0f;  // Float, Range and Int
};

// The render queues the engine names.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

struct ShaderDesc {
  std::string name;
  std::vector<ShaderProperty> properties;
  int renderQueue = RenderQueue::Geometry;
  std::string mainTexture = "_MainTex";
  std::string mainColor = "_Color";
  int passCount = 1;
};

class Shader : public Object {
 public:
  // The registered shader of this name, or null (the engine's built-in shaders are registered
  // on first use).
  static Shader* Find(std::string_view name);
  // Adds a shader, or replaces the declaration of the one of that name (its pointer stays the same).
  static Shader* Register(ShaderDesc desc);
  // The CRC-32 (IEEE, of the UTF-8 bytes) of the name as a signed 32-bit number: stable across
  // processes, so ids can be stored and sent. Two names with one id are logged as an error.
  static int PropertyToID(std::string_view name);
  // The name an id was made from, or empty when no name of this process gave it.
  static std::string PropertyName(int id);

  int renderQueue() const { return desc_.renderQueue; }
  bool isSupported() const { return true; }
  const std::string& mainTextureProperty() const { return desc_.mainTexture; }
  const std::string& mainColorProperty() const { return desc_.mainColor; }
  int passCount() const { return desc_.passCount; }

  int GetPropertyCount() const { return static_cast<int>(desc_.properties.size()); }
  // -1 when the shader does not declare it.
  int FindPropertyIndex(std::string_view name) const;
  const ShaderProperty& GetProperty(int index) const;
  // The declaration behind a property id, or null.
  const ShaderProperty* FindProperty(int id) const;

 private:
  explicit Shader(ShaderDesc desc);
  static Shader* Add(ShaderDesc desc);
  static void EnsureBuiltins();
  void Declare(ShaderDesc desc);

  ShaderDesc desc_;
  std::vector<int> ids_;  // PropertyToID of each declared property
};

}  // namespace Engine
