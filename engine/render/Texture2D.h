// Texture2D: a 2D image kept in memory in its TextureFormat, bottom row first (pixel (0, 0) is the
// lower left, as texture coordinates run). Reads and writes pixels, decodes PNG and JPEG files into
// itself and encodes itself as PNG or JPEG, takes raw (also DXT-compressed) data, and copies pixels
// from the active render target. An asset held by std::shared_ptr. Main thread only.
//
//   auto photo = std::make_shared<Engine::Texture2D>(2, 2);
//   if (!photo->LoadImage(bytes)) return;              // takes the image's size
//   Engine::Color c = photo->GetPixel(0, photo->height() - 1);   // upper left pixel of the file
//   std::vector<std::uint8_t> png = photo->EncodeToPNG();
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFormat.h"

namespace Engine {

class Texture2D : public Texture {
 public:
  // Sizes outside 1..kMaxSize are clamped into it (with an error). The pixels start transparent black.
  // `linear` (the colour space) makes no difference headless and is not kept.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
            bool linear = false);
  Texture2D(const Texture2D&) = default;

  TextureFormat format() const { return format_; }
  // Only the top level is kept in memory; this is the count a drawing backend would build.
  int mipmapCount() const;
  bool isReadable() const { return readable_; }

  // Out-of-range coordinates wrap as wrapMode says. Compressed or unreadable textures give clear
  // black (with an error).
  Color GetPixel(int x, int y) const;
  // Ignored outside the texture.
  void SetPixel(int x, int y, Color color);
  std::vector<Color> GetPixels() const { return GetPixels(0, 0, width(), height()); }
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  std::vector<Color32> GetPixels32() const;
  // The list holds width x height entries, bottom row first; other sizes are refused (with an error).
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  void SetPixels32(const std::vector<Color32>& colors);
  // Hands the pixels to the drawing backend; makeNoLongerReadable drops script access.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

  // Decodes a PNG (to RGBA32, or ARGB32 when the texture has that format) or a JPEG (to RGB24) and
  // takes its size. False, with a warning and the texture unchanged, for anything else.
  bool LoadImage(std::span<const std::uint8_t> data, bool markNonReadable = false);
  // Empty (with an error) for compressed or unreadable textures.
  std::vector<std::uint8_t> EncodeToPNG() const;
  std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

  // The data in this format's layout, bottom row first. Too little data is refused (with an error);
  // bytes past the image are ignored.
  bool LoadRawTextureData(std::span<const std::uint8_t> data);
  const std::vector<std::uint8_t>& GetRawTextureData() const { return data_; }

  // New size (and format); the pixels start transparent black again.
  bool Reinitialize(int width, int height);
  bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);
  bool Resize(int width, int height) { return Reinitialize(width, height); }
  bool Resize(int width, int height, TextureFormat format, bool mipChain) {
    return Reinitialize(width, height, format, mipChain);
  }

  // Copies the source rectangle of the active render target (RenderTexture::active, or the screen)
  // to (destX, destY) of this texture. Pixels outside either side are skipped (with an error).
  void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

 private:
  bool CanRead(const char* what) const;
  Color32 Load(std::size_t index) const;
  void Store(std::size_t index, Color32 color);
  std::vector<std::uint8_t> TopDownPixels(int channels) const;

  TextureFormat format_;
  bool mipChain_;
  bool readable_ = true;
  std::vector<std::uint8_t> data_;
};

}  // namespace Engine
