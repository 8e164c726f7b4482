// Material: a shader and the values of its properties (colours, vectors, floats, integers and
// textures, by name or by Shader::PropertyToID id), its keywords and its render queue. An asset
// held by std::shared_ptr; Renderer::material() copies it per renderer. Main thread only.
//
//   auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
//   m->SetColor("_Color", Engine::Color::red());
//   m->EnableKeyword("_EMISSION");
//   m->SetMainTexture(photo);            // "_MainTex" for this shader
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material : public Object {
 public:
  // A null shader gives a material whose shader declares nothing (logged as an error).
  explicit Material(Shader* shader);
  // Same shader, values, keywords and queue; a new identity with the same name.
  Material(const Material& other) = default;

  Shader* shader() const { return shader_; }
  // The values set so far stay with the material.
  void SetShader(Shader* shader) { shader_ = shader; }

  // True when the shader declares the property.
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int id) const;

  // Getters give the value set, else the shader's default, else zero (null for textures).
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const { return GetVector(id); }
  void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
  void SetColor(int id, Color value) { SetVector(id, value); }
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;
  void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
  void SetVector(int id, Vector4 value) { values_[id] = value; }
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value) { values_[id] = value; }
  int GetInteger(std::string_view name) const { return GetInteger(Shader::PropertyToID(name)); }
  int GetInteger(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(Shader::PropertyToID(name), value); }
  void SetInteger(int id, int value) { values_[id] = value; }
  int GetInt(std::string_view name) const { return GetInteger(name); }
  void SetInt(std::string_view name, int value) { SetInteger(name, value); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
  std::shared_ptr<Texture> GetTexture(int id) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { SetTexture(Shader::PropertyToID(name), t); }
  void SetTexture(int id, std::shared_ptr<Texture> texture) { values_[id] = std::move(texture); }

  // Kept as the vector "<name>_ST" = (scale x, scale y, offset x, offset y), as shaders read it.
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);

  // The shader's main colour and main texture ("_Color" and "_MainTex" for most shaders).
  Color color() const { return GetColor(MainColor()); }
  void SetColor(Color value) { SetColor(MainColor(), value); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexture()); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTexture(), std::move(texture)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(MainTexture()); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTexture(), offset); }
  Vector2 mainTextureScale() const { return GetTextureScale(MainTexture()); }
  void SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTexture(), scale); }

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(std::string(keyword)) > 0; }
  // Sorted.
  std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }
  void SetShaderKeywords(const std::vector<std::string>& keywords) { keywords_ = {keywords.begin(), keywords.end()}; }

  // Immediate-mode drawing (GL) uses this pass of the material until another is set; false
  // (logged) for a pass the shader does not have.
  int passCount() const { return shader_ ? shader_->passCount() : 0; }
  bool SetPass(int pass);

  // The queue set on the material, or the shader's when none is (-1).
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

 private:
  using Value = std::variant<float, int, Vector4, std::shared_ptr<Texture>>;

  std::string MainColor() const { return shader_ ? shader_->mainColorProperty() : "_Color"; }
  std::string MainTexture() const { return shader_ ? shader_->mainTextureProperty() : "_MainTex"; }
  const Value* Find(int id) const;
  const ShaderProperty* Declared(int id) const { return shader_ ? shader_->FindProperty(id) : nullptr; }

  Shader* shader_;
  std::map<int, Value> values_;
  std::set<std::string, std::less<>> keywords_;
  int renderQueue_ = -1;
};

}  // namespace Engine
