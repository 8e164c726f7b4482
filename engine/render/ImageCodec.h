// ImageCodec: PNG and JPEG decoding and encoding of 8-bit images held top row first, as the files
// store them. A thin wrapper of stb_image; internal to engine/render (Texture2D is the public face).
// Stateless; main thread (the library keeps its last error globally).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class ImageFileKind { Unknown, Png, Jpeg };

struct DecodedImage {
  int width = 0;
  int height = 0;
  int channels = 0;  // 4 for PNG (alpha added where the file has none), 3 for JPEG
  std::vector<std::uint8_t> pixels;  // top row first
};

class ImageCodec {
 public:
  // From the file's signature bytes.
  static ImageFileKind Sniff(std::span<const std::uint8_t> bytes);
  // Nothing when the bytes are not a PNG or JPEG this decoder reads, or the image is larger than
  // maxSide on a side; error says why.
  static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes, int maxSide, std::string& error);
  // pixels: width x height x channels (3 or 4), top row first.
  static std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height, int channels);
  // quality 1..100; pixels as for PNG with 3 channels.
  static std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* pixels, int width, int height, int quality);
};

}  // namespace Engine
