/*
 * Draws the placeholder portraits pixel by pixel and registers a maker for each under its resource
 * path. Each pixel mixes the backdrop and figure colours by how far the head or shoulders cover
 * it, and takes its alpha from the round outline. The colours and the size of 256 are chosen where
 * the pictures are registered.
 */
#include "plimora/backend/DefaultPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Resources.h"

namespace Plimora::Network {
namespace {

// Coverage of a disc at a pixel, with one pixel of smoothing.
float PortraitDisc(float x, float y, float cx, float cy, float rx, float ry) {
  const float dx = (x - cx) / rx, dy = (y - cy) / ry;
  // The distance inside the rim, roughly in pixels: 0 on the rim gives coverage 0.5, and half a
  // pixel inward gives 1. For an ellipse the smaller radius sets the scale.
  const float edge = (1 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry);
  return std::clamp(edge + 0.5f, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<Engine::Texture2D> DefaultPictures::Portrait(int size, Engine::Color backdrop, Engine::Color figure) {
  auto texture = std::make_shared<Engine::Texture2D>(size, size);
  const float s = static_cast<float>(size), half = s / 2;
  std::vector<Engine::Color> pixels(std::size_t(size) * std::size_t(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples at the pixel's centre, which keeps the disc symmetrical.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;  // y up
      const float round = PortraitDisc(px, py, half, half, half, half);
      // The head above the middle, the shoulders a wide ellipse cut by the backdrop's edge.
      const float body = std::max(PortraitDisc(px, py, half, s * 0.60f, s * 0.18f, s * 0.18f),
                                  PortraitDisc(px, py, half, s * 0.12f, s * 0.34f, s * 0.28f));
      Engine::Color c = Engine::Color::Lerp(backdrop, figure, body);
      // Set after the blend and replaces its alpha, so shoulders reaching past the circle are cut
      // off.
      c.a = round;
      pixels[std::size_t(y) * std::size_t(size) + std::size_t(x)] = c;
    }
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

void DefaultPictures::Register() {
  Engine::Resources::RegisterAsset(std::string(kProfilePath), [] {
    auto picture = Portrait(256, {0.78f, 0.84f, 0.95f, 1}, {0.36f, 0.45f, 0.66f, 1});
    picture->SetName("DefaultProfileImg");
    return picture;
  });
  Engine::Resources::RegisterAsset(std::string(kOutfitPath), [] {
    auto picture = Portrait(256, {0.99f, 0.86f, 0.62f, 1}, {0.30f, 0.49f, 0.94f, 1});
    picture->SetName("MiboBoy");
    return picture;
  });
}

}  // namespace Plimora::Network
