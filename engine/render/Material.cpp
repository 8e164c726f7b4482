/*
 * Stores property values by id and answers number and vector lookups from the material first, then
 * from the shader's declared defaults. Setters don't check types or declarations, so getters test
 * which type a value holds. Texture scale and offset share one stored vector, and SetPass hands
 * the material to the recorder for immediate-mode drawing.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/GLRecorder.h"

namespace Engine {
namespace {

int StId(std::string_view name) { return Shader::PropertyToID(std::string(name) + "_ST"); }

}  // namespace

Material::Material(Shader* shader) : Object(shader ? shader->name() : std::string()), shader_(shader) {
  if (!shader) Debug::LogError("Material: created without a shader");
}

bool Material::HasProperty(int id) const { return Declared(id) != nullptr; }

const Material::Value* Material::Find(int id) const {
  auto it = values_.find(id);
  return it == values_.end() ? nullptr : &it->second;
}

Vector4 Material::GetVector(int id) const {
  // A value stored as another type is passed over and the shader's default is used.
  if (const Value* v = Find(id))
    if (auto* vector = std::get_if<Vector4>(v)) return *vector;
  const ShaderProperty* p = Declared(id);
  return p ? p->defaultVector : Vector4::zero();
}

float Material::GetFloat(int id) const {
  if (const Value* v = Find(id)) {
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
  }
  const ShaderProperty* p = Declared(id);
  return p ? p->defaultValue : 0.0f;
}

int Material::GetInteger(int id) const {
  if (const Value* v = Find(id)) {
    if (auto* i = std::get_if<int>(v)) return *i;
    // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    if (auto* f = std::get_if<float>(v)) return static_cast<int>(*f);
  }
  const ShaderProperty* p = Declared(id);
  return p ? static_cast<int>(p->defaultValue) : 0;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
  if (const Value* v = Find(id))
    if (auto* t = std::get_if<std::shared_ptr<Texture>>(v)) return *t;
  return nullptr;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const Value* v = Find(StId(name));
  const Vector4* st = v ? std::get_if<Vector4>(v) : nullptr;
  return st ? Vector2(st->z, st->w) : Vector2::zero();
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  // The vector is written whole, so the scale is read first and put back. With nothing set, an
  // offset of (0.5, 0) stores (1, 1, 0.5, 0).
  const Vector2 scale = GetTextureScale(name);
  values_[StId(name)] = Vector4(scale.x, scale.y, offset.x, offset.y);
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const Value* v = Find(StId(name));
  const Vector4* st = v ? std::get_if<Vector4>(v) : nullptr;
  return st ? Vector2(st->x, st->y) : Vector2::one();
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  const Vector2 offset = GetTextureOffset(name);
  values_[StId(name)] = Vector4(scale.x, scale.y, offset.x, offset.y);
}

void Material::DisableKeyword(std::string_view keyword) {
  // find takes the string_view directly because the set compares with std::less<>; an absent
  // keyword is no error.
  if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

int Material::renderQueue() const {
  // Any negative value counts as unset, so SetRenderQueue(-1) goes back to the shader's queue.
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->renderQueue() : RenderQueue::Geometry;
}

bool Material::SetPass(int pass) {
  // With a null shader passCount() is 0, so every pass is refused.
  if (pass < 0 || pass >= passCount()) {
    Debug::LogError("Material.SetPass: '" + name() + "' has no pass " + std::to_string(pass));
    return false;
  }
  GLRecorder::Instance().SetPass(this, pass);
  return true;
}

}  // namespace Engine
