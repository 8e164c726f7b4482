/*
 * Names the project's layer in the engine's table, writing only when the name there differs.
 */
#include "plimora/core/LayerValue.h"

#include <string>

#include "engine/physics/LayerMask.h"

namespace Plimora {

void LayerValue::Register() {
  if (Engine::LayerMask::LayerToName(GlimmetStudio) != GlimmetStudioName)
    Engine::LayerMask::SetLayerName(GlimmetStudio, std::string(GlimmetStudioName));
}

}  // namespace Plimora
