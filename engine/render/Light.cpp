/*
 * Keeps the list of enabled lights: OnEnable adds to it, OnDisable removes, and EnabledLights()
 * returns the live, active ones in list order.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SceneLists.h"

namespace Engine {
namespace {

std::vector<Ref<Light>>& Enabled() {
  static std::vector<Ref<Light>> lights;
  // Runs on the first call only, so the hook that empties the list is added once.
  static bool hooked = [] {
    AddResetHook([] { Enabled().clear(); });
    return true;
  }();
  (void)hooked;
  return lights;
}

}  // namespace

std::vector<Light*> EnabledLights() {
  std::vector<Light*> out;
  for (const Ref<Light>& l : Enabled())
    if (l && l->isActiveAndEnabled()) out.push_back(l.get());
  return out;
}

void Light::OnEnable() { Enabled().emplace_back(this); }

void Light::OnDisable() {
  std::erase_if(Enabled(), [this](const Ref<Light>& l) { return !l || l.get() == this; });
}

}  // namespace Engine
