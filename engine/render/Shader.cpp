/*
 * Keeps the process-wide table of shaders by name and the table that turns property ids back into
 * names. Find and Register both make sure the built-in shaders are in the table first, then look
 * up or add. Declaring a known name rewrites the existing Shader in place, which keeps pointers to
 * it valid.
 */
#include "engine/render/Shader.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/base/Crc32.h"
#include "engine/core/Log.h"
#include "engine/render/BuiltinShaders.h"

namespace Engine {
namespace {

std::map<int, std::string>& PropertyNames() {
  static std::map<int, std::string> names;
  return names;
}

struct ShaderRegistry {
  std::vector<std::unique_ptr<Shader>> shaders;
  std::unordered_map<std::string, Shader*> byName;
};

// Never freed: shaders must outlive every material, and the object table they are registered in
// may be torn down first at exit.
ShaderRegistry& Registry() {
  static ShaderRegistry& registry = *new ShaderRegistry;
  return registry;
}

}  // namespace

// Does not call EnsureBuiltins, because EnsureBuiltins calls this while its static is still being
// initialised, and re-entering that is undefined behaviour.
Shader* Shader::Add(ShaderDesc desc) {
  ShaderRegistry& r = Registry();
  if (auto it = r.byName.find(desc.name); it != r.byName.end()) {
    it->second->Declare(std::move(desc));
    return it->second;
  }
  // Copied first, since desc is moved from on the next line and the name is still needed as the
  // key.
  std::string name = desc.name;
  r.shaders.push_back(std::unique_ptr<Shader>(new Shader(std::move(desc))));
  return r.byName[name] = r.shaders.back().get();
}

void Shader::EnsureBuiltins() {
  static bool done = [] {
    for (ShaderDesc& desc : BuiltinShaderDescs()) Add(std::move(desc));
    return true;
  }();
  (void)done;
}

Shader::Shader(ShaderDesc desc) : Object(desc.name) { Declare(std::move(desc)); }

// Keeps ids_[i] the id of desc_.properties[i], which FindProperty relies on. References and
// pointers to properties obtained before a redeclaration no longer hold.
void Shader::Declare(ShaderDesc desc) {
  desc_ = std::move(desc);
  ids_.clear();
  for (const ShaderProperty& p : desc_.properties) ids_.push_back(PropertyToID(p.name));
}

Shader* Shader::Find(std::string_view name) {
  EnsureBuiltins();
  ShaderRegistry& r = Registry();
  auto it = r.byName.find(std::string(name));
  return it == r.byName.end() ? nullptr : it->second;
}

Shader* Shader::Register(ShaderDesc desc) {
  // Built-ins go in first; added later, they would replace a caller's declaration of the same
  // name.
  EnsureBuiltins();
  return Add(std::move(desc));
}

int Shader::PropertyToID(std::string_view name) {
  // A CRC above 2^31 - 1 becomes negative: 3421780262 turns into -873187034.
  const int id = static_cast<int>(Crc32::Of(name));
  // emplace keeps the first name recorded for an id, so on a clash PropertyName goes on returning
  // that one and both names get the same id.
  auto [it, added] = PropertyNames().emplace(id, std::string(name));
  if (!added && it->second != name)
    Debug::LogError("Shader.PropertyToID: '" + std::string(name) + "' and '" + it->second + "' share an id");
  return id;
}

std::string Shader::PropertyName(int id) {
  auto it = PropertyNames().find(id);
  return it == PropertyNames().end() ? std::string() : it->second;
}

int Shader::FindPropertyIndex(std::string_view name) const {
  for (std::size_t i = 0; i < desc_.properties.size(); ++i)
    if (desc_.properties[i].name == name) return static_cast<int>(i);
  return -1;
}

const ShaderProperty& Shader::GetProperty(int index) const {
  assert(index >= 0 && index < GetPropertyCount());
  return desc_.properties[static_cast<std::size_t>(index)];
}

const ShaderProperty* Shader::FindProperty(int id) const {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) return &desc_.properties[i];
  return nullptr;
}

}  // namespace Engine
