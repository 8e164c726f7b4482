/*
 * Keeps a texture's pixels in one byte buffer and converts between its layout and colours, image
 * files and render target pixels. Load and Store are the two places that know the byte order of a
 * format; the pixel methods go through them after CanRead has turned away unreadable and
 * compressed textures. Format, size and buffer length must agree at all times, so LoadImage and
 * Reinitialize replace them together, after their checks have passed. Pixel writes leave the
 * update count alone; Apply and LoadImage raise it.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTargets.h"

namespace Engine {
namespace {

bool ValidSide(int side) { return side >= 1 && side <= Texture::kMaxSize; }

// Runs in the constructor's initialiser list, so the base gets a usable size even for a bad
// request: 0 becomes 1 and 20000 becomes 16384.
int CheckedSide(int side, const char* what) {
  if (ValidSide(side)) return side;
  Debug::LogError(std::string("Texture2D: ") + what + " " + std::to_string(side) + " is out of range");
  return std::clamp(side, 1, Texture::kMaxSize);
}

// Bytes per pixel of the uncompressed formats. The DXT formats would also get 4, which means
// nothing for their blocks, so callers must rule them out first.
int Channels(TextureFormat f) { return f == TextureFormat::RGB24 ? 3 : 4; }

// A coordinate outside 0..size-1 brought back inside as the wrap mode says.
int Wrap(int v, int size, TextureWrapMode mode) {
  switch (mode) {
    // The remainder of a negative number is negative or zero in C++, hence the second step: for
    // size 3, -1 % 3 = -1, and (-1 + 3) % 3 = 2.
    case TextureWrapMode::Repeat: return ((v % size) + size) % size;
    case TextureWrapMode::Clamp: return std::clamp(v, 0, size - 1);
    case TextureWrapMode::Mirror: {
      // The pattern repeats every 2 * size pixels, with its second half reversed. For size 3, v =
      // 3 gives m = 3 and 6 - 1 - 3 = 2; v = -1 gives m = 5 and then 0, so edge pixels appear
      // twice in a row.
      const int m = ((v % (2 * size)) + 2 * size) % (2 * size);
      return m < size ? m : 2 * size - 1 - m;
    }
    // Reflects once below zero and clamps the rest: for size 3, -1 gives 0, -2 gives 1, and both
    // -9 and 9 give 2.
    case TextureWrapMode::MirrorOnce: return std::clamp(v < 0 ? -v - 1 : v, 0, size - 1);
  }
  return 0;
}

}  // namespace

// data_ is sized through this->width() and this->height(), the clamped sides; the bare parameter
// names still hold the values as requested. The base is initialised first, so the accessors are
// ready by then.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool /*linear*/)
    : Texture("", CheckedSide(width, "width"), CheckedSide(height, "height")),
      format_(format),
      mipChain_(mipChain),
      data_(TextureDataSize(format, this->width(), this->height())) {}

int Texture2D::mipmapCount() const {
  if (!mipChain_) return 1;
  // Halving the longer side down to 1 takes as many levels as that side has binary digits: 4 is
  // 100 in binary, so 3 levels (4, 2, 1); 5 also gives 3.
  return std::bit_width(static_cast<unsigned>(std::max(width(), height())));
}

// The gate in front of Load and Store for the public pixel methods; what is the method name put
// into the error.
bool Texture2D::CanRead(const char* what) const {
  if (!readable_) {
    Debug::LogError(std::string("Texture2D.") + what + ": texture '" + name() + "' is not readable");
    return false;
  }
  if (IsCompressed(format_)) {
    Debug::LogError(std::string("Texture2D.") + what + ": texture '" + name() + "' is compressed");
    return false;
  }
  return true;
}

// The index counts pixels, not bytes, and is not checked here: callers keep it below width x
// height and the format uncompressed.
Color32 Texture2D::Load(std::size_t i) const {
  const std::uint8_t* p = data_.data() + i * Channels(format_);
  switch (format_) {
    case TextureFormat::RGB24: return {p[0], p[1], p[2], 255};
    case TextureFormat::ARGB32: return {p[1], p[2], p[3], p[0]};
    default: return {p[0], p[1], p[2], p[3]};
  }
}

// Has the same preconditions as Load. RGB24 drops the alpha, so it reads back as 255.
void Texture2D::Store(std::size_t i, Color32 c) {
  std::uint8_t* p = data_.data() + i * Channels(format_);
  switch (format_) {
    case TextureFormat::RGB24: p[0] = c.r, p[1] = c.g, p[2] = c.b; break;
    case TextureFormat::ARGB32: p[0] = c.a, p[1] = c.r, p[2] = c.g, p[3] = c.b; break;
    default: p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a; break;
  }
}

Color Texture2D::GetPixel(int x, int y) const {
  if (!CanRead("GetPixel")) return Color::clear();
  // Rows follow each other from the bottom, so (2, 1) in a texture 3 wide is pixel 1 * 3 + 2 = 5.
  // The cast makes the product a size_t.
  return Load(static_cast<std::size_t>(Wrap(y, height(), wrapMode())) * width() + Wrap(x, width(), wrapMode()));
}

void Texture2D::SetPixel(int x, int y, Color color) {
  // CanRead comes first, so an unreadable texture logs an error even for a pixel outside, while a
  // readable one ignores that pixel silently.
  if (!CanRead("SetPixel") || x < 0 || y < 0 || x >= width() || y >= height()) return;
  Store(static_cast<std::size_t>(y) * width() + x, color);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int bw, int bh) const {
  if (!CanRead("GetPixels")) return {};
  if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > width() || y + bh > height()) {
    Debug::LogError("Texture2D.GetPixels: the block lies outside texture '" + name() + "'");
    return {};
  }
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(bw) * bh);
  for (int row = y; row < y + bh; ++row)
    for (int col = x; col < x + bw; ++col) out.push_back(Load(static_cast<std::size_t>(row) * width() + col));
  return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
  if (!CanRead("GetPixels32")) return {};
  std::vector<Color32> out(static_cast<std::size_t>(width()) * height());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = Load(i);
  return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, width(), height(), colors); }

void Texture2D::SetPixels(int x, int y, int bw, int bh, const std::vector<Color>& colors) {
  if (!CanRead("SetPixels")) return;
  // The whole block and the list's length are checked before the first Store, so a refused call
  // leaves no partly written block.
  if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > width() || y + bh > height() ||
      colors.size() != static_cast<std::size_t>(bw) * bh) {
    Debug::LogError("Texture2D.SetPixels: the block or the colour count does not fit texture '" + name() + "'");
    return;
  }
  std::size_t k = 0;
  for (int row = y; row < y + bh; ++row)
    for (int col = x; col < x + bw; ++col) Store(static_cast<std::size_t>(row) * width() + col, colors[k++]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  if (!CanRead("SetPixels32")) return;
  if (colors.size() != static_cast<std::size_t>(width()) * height()) {
    Debug::LogError("Texture2D.SetPixels32: the colour count does not fit texture '" + name() + "'");
    return;
  }
  for (std::size_t i = 0; i < colors.size(); ++i) Store(i, colors[i]);
}

// Makes earlier pixel writes visible to whoever watches updateCount. Dropping readability keeps
// data_ in memory, and a later LoadImage can set the flag again; Reinitialize does not.
void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  if (makeNoLongerReadable) readable_ = false;
  Touch();
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable) {
  std::string error;
  // Decodes into a separate image, so a failure returns before any member has changed. CanRead is
  // not asked, as the old pixels are replaced and not read.
  std::optional<DecodedImage> image = ImageCodec::Decode(bytes, kMaxSize, error);
  if (!image) {
    Debug::LogWarning("Texture2D.LoadImage: " + error);
    return false;
  }
  // Format and size must be set before the buffer is allocated and filled: TextureDataSize needs
  // both, and Store picks the byte order from format_. A DXT or RGB24 texture that takes a
  // four-channel image becomes RGBA32.
  format_ = image->channels == 3 ? TextureFormat::RGB24
            : format_ == TextureFormat::ARGB32 ? TextureFormat::ARGB32
                                                : TextureFormat::RGBA32;
  SetSize(image->width, image->height);
  data_.assign(TextureDataSize(format_, width(), height()), 0);
  const int c = image->channels;
  // With height 2, y = 0 reads file row 1 and y = 1 reads file row 0.
  for (int y = 0; y < height(); ++y) {
    // Files store the top row first; textures keep the bottom row first.
    const std::uint8_t* src = image->pixels.data() + static_cast<std::size_t>(height() - 1 - y) * width() * c;
    for (int x = 0; x < width(); ++x, src += c)
      Store(static_cast<std::size_t>(y) * width() + x, {src[0], src[1], src[2], c == 4 ? src[3] : std::uint8_t{255}});
  }
  readable_ = !markNonReadable;
  Touch();
  return true;
}

// Undoes the row flip of LoadImage for the encoders. Going through Load also puts ARGB32 into r,
// g, b, a order. channels must be 3 or 4, as three bytes are written for each pixel regardless.
std::vector<std::uint8_t> Texture2D::TopDownPixels(int channels) const {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width()) * height() * channels);
  std::uint8_t* dst = out.data();
  for (int y = height() - 1; y >= 0; --y) {
    for (int x = 0; x < width(); ++x, dst += channels) {
      const Color32 c = Load(static_cast<std::size_t>(y) * width() + x);
      dst[0] = c.r, dst[1] = c.g, dst[2] = c.b;
      if (channels == 4) dst[3] = c.a;
    }
  }
  return out;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  if (!CanRead("EncodeToPNG")) return {};
  const int channels = Channels(format_);
  // The temporary vector lives until the end of the full expression, so the pointer from data()
  // stays valid during the call.
  return ImageCodec::EncodePng(TopDownPixels(channels).data(), width(), height(), channels);
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
  if (!CanRead("EncodeToJPG")) return {};
  // JPEG has no alpha, so three channels are passed whatever the format.
  return ImageCodec::EncodeJpeg(TopDownPixels(3).data(), width(), height(), quality);
}

// Skips CanRead, since the bytes are copied without being interpreted; this is how compressed
// blocks get in. updateCount does not move until Apply.
bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < data_.size()) {
    Debug::LogError("Texture2D.LoadRawTextureData: " + std::to_string(bytes.size()) + " bytes given, texture '" +
                    name() + "' needs " + std::to_string(data_.size()));
    return false;
  }
  std::memcpy(data_.data(), bytes.data(), data_.size());
  return true;
}

bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, format_, mipChain_); }

// Refuses a bad size where the constructor clamps it, and does so before touching any member, so
// the old image survives a false result.
bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
  if (!ValidSide(width) || !ValidSide(height)) {
    Debug::LogError("Texture2D.Reinitialize: size " + std::to_string(width) + "x" + std::to_string(height) +
                    " is out of range");
    return false;
  }
  SetSize(width, height);
  format_ = format;
  mipChain_ = mipChain;
  data_.assign(TextureDataSize(format, width, height), 0);
  return true;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool /*recalculateMipMaps*/) {
  if (!CanRead("ReadPixels")) return;
  const PixelBuffer& target = ActiveTargetPixels();
  // The casts cut fractions towards zero: 1.9 becomes 1.
  const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
  const int sw = static_cast<int>(source.width), sh = static_cast<int>(source.height);
  // Collects skipped pixels into one error for the whole call. Copying 4 columns to destX = 2 of a
  // texture 4 wide writes columns 2 and 3 and skips the other two.
  bool clipped = false;
  for (int row = 0; row < sh; ++row) {
    for (int col = 0; col < sw; ++col) {
      const int fx = sx + col, fy = sy + row, tx = destX + col, ty = destY + row;
      if (fx < 0 || fy < 0 || fx >= target.width() || fy >= target.height() || tx < 0 || ty < 0 || tx >= width() ||
          ty >= height()) {
        clipped = true;
        continue;
      }
      Store(static_cast<std::size_t>(ty) * width() + tx, target.Get(fx, fy));
    }
  }
  if (clipped) Debug::LogError("Texture2D.ReadPixels: reading pixels out of bounds into texture '" + name() + "'");
}

}  // namespace Engine
