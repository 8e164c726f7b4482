// The screen's render target and the active one. Internal to engine/render: cameras draw into
// them, ReadPixels and screen captures read them. Main thread only.
#pragma once

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderTarget.h"

namespace Engine {

// The screen's back buffer, sized to Screen::width() x Screen::height() on each access.
RenderTarget& ScreenTarget();
// The screen's picture as it is shown: with the frame's canvases drawn over it (UIDrawing).
PixelBuffer& ScreenPixels();
// RenderTexture::active()'s pixels, or the screen's when none is active.
PixelBuffer& ActiveTargetPixels();

}  // namespace Engine
