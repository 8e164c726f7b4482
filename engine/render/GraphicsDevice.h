// GraphicsDevice: the OpenGL device that cameras draw with: OpenGL 3.3 core (or OpenGL ES 3.0) on
// an EGL context of the surfaceless platform, so it needs neither a display nor a GPU (Mesa's
// llvmpipe draws where there is none; a machine with a GPU uses it). It starts the first time a
// camera has something to draw. Where it cannot start, the engine says so once with the reason and
// cameras only clear their targets. One per process; main thread only.
//
//   if (!Engine::GraphicsDevice::Start()) Engine::Debug::Log(Engine::GraphicsDevice::failureReason());
//   Engine::Debug::Log(Engine::GraphicsDevice::rendererName());   // "llvmpipe (LLVM 15.0.6, 256 bits)"
#pragma once

#include <string>

namespace Engine {

class GraphicsDevice {
 public:
  // Starts the device unless that was tried before; true while it draws.
  static bool Start();
  // Why there is no device; empty while there is one or before the first try.
  static const std::string& failureReason();
  // The driver's name of the renderer, empty without a device.
  static const std::string& rendererName();
  // Makes drawing fail as if the device could not start, with this reason (empty: back to the
  // real device). Read-backs of what was already drawn still work.
  static void TEST_Refuse(std::string reason);
};

}  // namespace Engine
