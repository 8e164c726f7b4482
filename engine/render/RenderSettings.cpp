/*
 * Holds the sky material in one function-local static that getter and setter share and a reset
 * empties.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace Engine {
namespace {

std::shared_ptr<Material>& Sky() {
  static std::shared_ptr<Material> sky;
  static bool hooked = [] {
    // Sky() is called at reset time, not while this static is being initialised.
    AddResetHook([] { Sky().reset(); });
    return true;
  }();
  (void)hooked;
  return sky;
}

}  // namespace

const std::shared_ptr<Material>& RenderSettings::skybox() { return Sky(); }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { Sky() = std::move(material); }

}  // namespace Engine
