/*
 * Recognises, decodes and writes PNG and JPEG images through the stb library. Decode goes from
 * signature to header to pixels and stops at the first step that fails, setting error and
 * returning nothing. The encoders receive stb's output through Append, which gathers it into the
 * vector they return.
 */
#include "engine/render/ImageCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// stb may call this several times per image; context is the encoder's output vector, so each piece
// is added at its end.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// The length is tested before the bytes, so empty or short input is Unknown instead of being read
// past its end.
ImageFileKind ImageCodec::Sniff(std::span<const std::uint8_t> b) {
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), b.begin())) return ImageFileKind::Png;
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ImageFileKind::Jpeg;
  return ImageFileKind::Unknown;
}

std::optional<DecodedImage> ImageCodec::Decode(std::span<const std::uint8_t> bytes, int maxSide, std::string& error) {
  const ImageFileKind kind = Sniff(bytes);
  if (kind == ImageFileKind::Unknown) {
    error = "not a PNG or JPEG image";
    return std::nullopt;
  }
  // stb takes the length as an int, so a longer buffer must be refused before the cast below.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "image data too large";
    return std::nullopt;
  }
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, comp = 0;
  // The header first, so that a hostile size is refused before any allocation.
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &comp)) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image header";
    return std::nullopt;
  }
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
    error = "image size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range";
    return std::nullopt;
  }
  DecodedImage image;
  // stb converts to this channel count, so a grey PNG still yields 4; comp only reports the file's
  // own count and must not be used for the size.
  image.channels = kind == ImageFileKind::Png ? 4 : 3;
  stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &image.width, &image.height, &comp, image.channels);
  if (!data) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "corrupt image data";
    return std::nullopt;
  }
  const std::size_t size = static_cast<std::size_t>(image.width) * image.height * image.channels;
  image.pixels.assign(data, data + size);
  stbi_image_free(data);
  return image;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const std::uint8_t* pixels, int width, int height, int channels) {
  std::vector<std::uint8_t> out;
  // The last argument is the row stride in bytes: rows are packed without padding, so 10 pixels of
  // 3 channels take 30.
  stbi_write_png_to_func(&Append, &out, width, height, channels, pixels, width * channels);
  return out;
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const std::uint8_t* pixels, int width, int height, int quality) {
  std::vector<std::uint8_t> out;
  stbi_write_jpg_to_func(&Append, &out, width, height, 3, pixels, std::clamp(quality, 1, 100));
  return out;
}

}  // namespace Engine
