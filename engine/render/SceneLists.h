// What cameras draw: every renderer that exists (in the order made) and every enabled light.
// Internal to engine/render; main thread only.
#pragma once

#include <vector>

namespace Engine {

class Light;
class Renderer;

// Includes renderers that are disabled or inactive; the camera skips them.
const std::vector<Renderer*>& AllRenderers();
// Enabled lights active in the hierarchy, in the order they were enabled.
std::vector<Light*> EnabledLights();

}  // namespace Engine
