// A camera's picture: its clear, then the renderers on the layers it culls for (the opaque ones,
// then the transparent ones back to front), then the immediate-mode batches drawn for it, all on
// the graphics device. Without a device, or with nothing to draw, only the clear happens (in
// memory). Internal to engine/render; main thread only.
#pragma once

#include <cstddef>

namespace Engine {

class Camera;
class RenderTarget;

void DrawCamera(const Camera& camera, RenderTarget& target);
// Puts the frame's rendering into the frame loop (done by the first camera enabled, or by this):
// the canvases over the screen are drawn even when there is no camera.
void HookCameraRendering();
// The GL batches from firstBatch on that were recorded while the camera was rendering.
void DrawImmediate(const Camera& camera, RenderTarget& target, std::size_t firstBatch);

}  // namespace Engine
