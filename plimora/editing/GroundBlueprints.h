// GroundBlueprints: the built-in templates of the ground plot screens: the name tag over a plot and
// the ground settings panel with its name input, shipped in the default bundle. Registered once per
// engine lifetime (again after a test resets the engine). Main thread only.
#pragma once

#include "engine/core/GameObject.h"

namespace Plimora {

class GroundBlueprints {
 public:
  static void Register();
  static void BuildGroundBlueTitleUI(Engine::GameObject& root);
  static void BuildGroundSettingUI(Engine::GameObject& root);
};

}  // namespace Plimora
