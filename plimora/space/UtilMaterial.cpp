/*
 * Both calls ask Declares first, so the material is read or changed only when it has the property.
 */
#include "plimora/space/UtilMaterial.h"

#include <string>

#include "engine/core/Log.h"

namespace ZARARezaz {
namespace {

// Logs on each miss, so repeated calls with a missing name repeat the line.
bool Declares(const Engine::Material& mat, std::string_view name) {
  if (mat.HasProperty(name)) return true;
  Engine::Debug::Log("No Property:" + std::string(name));
  return false;
}

}  // namespace

Engine::Vector4 UtilMaterial::GetVector(const Engine::Material& mat, std::string_view name) {
  return Declares(mat, name) ? mat.GetVector(name) : Engine::Vector4::zero();
}

void UtilMaterial::SetVector(Engine::Material& mat, std::string_view name, Engine::Vector4 input) {
  if (Declares(mat, name)) mat.SetVector(name, input);
}

}  // namespace ZARARezaz
