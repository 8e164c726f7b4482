// TextureFormat: how a Texture2D lays out its pixels in memory, and the sizes that follow from it.
// The numbers are the engine's, so stored values keep their meaning. Any thread.
#pragma once

#include <cstddef>

namespace Engine {

enum class TextureFormat {
  RGB24 = 3,   // r, g, b bytes; alpha reads as 1
  RGBA32 = 4,  // r, g, b, a bytes
  ARGB32 = 5,  // a, r, g, b bytes
  DXT1 = 10,   // 8-byte blocks of 4x4 pixels, kept as raw data
  DXT5 = 12,   // 16-byte blocks of 4x4 pixels, kept as raw data
};

constexpr bool IsCompressed(TextureFormat f) { return f == TextureFormat::DXT1 || f == TextureFormat::DXT5; }

// Bytes of one level of a width x height image in this format.
constexpr std::size_t TextureDataSize(TextureFormat f, int width, int height) {
  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  switch (f) {
    case TextureFormat::RGB24: return w * h * 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32: return w * h * 4;
    case TextureFormat::DXT1: return ((w + 3) / 4) * ((h + 3) / 4) * 8;
    case TextureFormat::DXT5: return ((w + 3) / 4) * ((h + 3) / 4) * 16;
  }
  return 0;
}

}  // namespace Engine
