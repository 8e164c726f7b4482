// LayerValue: the render layers of the project's own, by number, and their names in the engine's
// layer table. Register names them; it runs again harmlessly, and again after a test resets the
// engine. Main thread only.
//
//   Plimora::LayerValue::Register();
//   camera->SetCullingMask(1 << Plimora::LayerValue::GlimmetStudio);
#pragma once

#include <string_view>

namespace Plimora {

struct LayerValue {
  // The off-screen set of the custom emoji, drawn only by its screens' own cameras.
  static constexpr int GlimmetStudio = 7;
  static constexpr std::string_view GlimmetStudioName = "GlimmetStudio";

  static void Register();
};

}  // namespace Plimora
