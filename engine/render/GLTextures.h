// The device's copies of textures: a Texture2D's image uploaded when it changed (Apply, a load),
// a RenderTexture's colour texture with its current picture, a coverage image (a font's atlas)
// sampled as white with its coverage as alpha. Internal to engine/render; main
// thread only, with the device drawing.
#pragma once

namespace Engine {

class Texture;
struct CoverageImage;

namespace GLTextures {

// Binds the texture to the unit (a white pixel for null or an image the device cannot take).
void Bind(int unit, Texture* texture);
void BindCoverage(int unit, const CoverageImage& image);

}  // namespace GLTextures
}  // namespace Engine
