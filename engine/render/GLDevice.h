// The OpenGL device behind GraphicsDevice: whether drawing may go to it now and what its context
// can do. Internal to engine/render; GL's own headers come through GLApi.h in .cpp files only.
// Main thread only.
#pragma once

namespace Engine::GLDevice {

struct Caps {
  bool gles = false;               // an OpenGL ES 3.0 context rather than OpenGL 3.3 core
  bool s3tc = false;               // DXT1 and DXT5 textures upload as they are
  bool mirrorClampToEdge = false;  // TextureWrapMode::MirrorOnce
};

// Starts the device on first call; true when cameras may draw with it (a refusal for tests,
// or a device that could not start, says no; the failure is logged once).
bool Drawing();
// True while a context is current, refused or not: read-backs and frees of device objects.
bool Live();
// Hands the frame's drawing to the driver, as a present would. A driver that queues work (the
// software rasteriser) otherwise keeps every frame's commands and buffer copies until something reads
// the picture back, and a frame nobody reads grows without end.
void SubmitFrame();
const Caps& caps();

}  // namespace Engine::GLDevice
