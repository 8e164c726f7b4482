// The pixels behind the screen and the active render target. Internal to engine/render: cameras
// clear into them, ReadPixels and screen captures read them. Main thread only.
#pragma once

#include "engine/render/PixelBuffer.h"

namespace Engine {

// The screen's back buffer, sized to Screen::width() x Screen::height() on each access.
PixelBuffer& ScreenPixels();
// RenderTexture::active()'s pixels, or the screen's when none is active.
PixelBuffer& ActiveTargetPixels();

}  // namespace Engine
