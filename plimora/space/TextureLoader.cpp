/*
 * Loads a texture from a file, choosing the decoder by extension, and can rearrange the channels
 * for use as a normal map. PNG and JPG bytes go to the engine's own decoder, while TGA and DDS
 * headers are checked here before any pixel is handed over. Failures differ by format: unreadable
 * PNG, JPG or TGA files return an error status, but a DDS that fails is logged and replaced by an
 * 8x8 texture. A missing file or unknown extension gives a successful result holding null, so
 * callers must test both the result and the pointer.
 */
#include "plimora/space/TextureLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/render/TextureFormat.h"
#include "plimora/space/WholeFile.h"

namespace ZARARezaz {
namespace {

using Bytes = std::span<const std::uint8_t>;
using Engine::Texture2D;

constexpr std::size_t kTgaHeader = 18;
constexpr std::size_t kDdsFourCcLast = 87;
// The four magic bytes and the 124-byte header: 4 + 124 = 128, where the pixel data starts.
constexpr std::size_t kDdsData = 128;

// Low byte first: 0x00 0x01 reads as 256. There is no bounds check, so callers must test the
// length before reading.
int U16(Bytes b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
// The bytes 0xFF 0xFF read as -1, which ValidSide then refuses.
int S16(Bytes b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }

bool ValidSide(int side) { return side >= 1 && side <= Engine::Texture::kMaxSize; }

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

Engine::Status TgaFailure(std::string message) { return Engine::Status(Engine::StatusCode::Malformed, std::move(message)); }

// Makes ".PNG" match ".png". The lambda takes unsigned char because std::tolower is undefined for
// negative values other than EOF.
std::string LowerExtension(const std::filesystem::path& fn) {
  std::string ext = fn.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// Why a DDS cannot be read, or empty when it can.
std::string DdsFault(Bytes b, int& width, int& height, Engine::TextureFormat& format) {
  // Must come before any byte is read: the highest index used below is 87, so at least 88 bytes
  // are needed.
  if (b.size() <= kDdsFourCcLast) return "the file is shorter than a DDS header";
  if (b[4] != 124) return "Invalid DDS DXTn texture. Unable to read";
  height = U16(b, 12);
  width = U16(b, 16);
  format = b[kDdsFourCcLast] == '1' ? Engine::TextureFormat::DXT1 : Engine::TextureFormat::DXT5;
  // Also keeps the subtraction below from wrapping round, as the sizes are unsigned.
  if (b.size() < kDdsData) return "the file ends inside its header";
  if (!ValidSide(width) || !ValidSide(height)) return "a size of " + Size(width, height);
  // For DXT1 a 4x4 image is one block of 8 bytes, so the file needs at least 136. Extra bytes are
  // accepted.
  if (b.size() - kDdsData < Engine::TextureDataSize(format, width, height))
    return "fewer bytes than its " + Size(width, height) + " pixels";
  return {};
}

}  // namespace

Engine::Result<std::shared_ptr<Texture2D>> TextureLoader::LoadTexture(const std::filesystem::path& fn, bool normalMap) {
  // The error_code overload keeps a failed file query from throwing; it simply counts as no
  // regular file.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fn, ec)) return std::shared_ptr<Texture2D>();
  const std::string ext = LowerExtension(fn);
  std::shared_ptr<Texture2D> texture;
  if (ext == ".png" || ext == ".jpg") {
    Engine::Result<FileBytes> bytes = WholeFile::Read(fn);
    if (!bytes) return bytes.status();
    texture = std::make_shared<Texture2D>(1, 1);
    texture->LoadImage(bytes->bytes());
  } else if (ext == ".dds") {
    texture = LoadDDSManual(fn);
  } else if (ext == ".tga") {
    Engine::Result<std::shared_ptr<Texture2D>> tga = LoadTGA(fn);
    if (!tga) return tga.status();
    texture = *tga;
  } else {
    Engine::Debug::LogWarning("texture not supported : " + fn.string());
    return std::shared_ptr<Texture2D>();
  }
  // The texture is never null here, because the unsupported case has already returned and the DDS
  // path gives a placeholder on failure.
  if (normalMap) SetNormalMap(*texture);
  return texture;
}

Engine::Result<std::shared_ptr<Texture2D>> TextureLoader::LoadTGA(const std::filesystem::path& fileName) {
  Engine::Result<FileBytes> bytes = WholeFile::Read(fileName);
  if (!bytes) return bytes.status();
  return LoadTGA(bytes->bytes());
}

Engine::Result<std::shared_ptr<Texture2D>> TextureLoader::LoadTGA(Bytes stream) {
  // An uncompressed true-colour image without ID field or colour map is assumed; the type byte is
  // not looked at.
  if (stream.size() < kTgaHeader) return TgaFailure("TGA texture is shorter than its header.");
  const int width = S16(stream, 12);
  const int height = S16(stream, 14);
  const int bits = stream[16];
  if (bits != 32 && bits != 24) return TgaFailure("TGA texture had non 32/24 bit depth.");
  // Checked before the sides are converted to unsigned and multiplied, where a negative one would
  // turn into a huge count.
  if (!ValidSide(width) || !ValidSide(height)) return TgaFailure("TGA texture has a size of " + Size(width, height) + ".");
  const std::size_t stride = static_cast<std::size_t>(bits / 8);
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // A 2x2 image at 24 bits needs 4 * 3 = 12 bytes after the header, 30 in all. This is what lets
  // the loop read without further checks.
  if (stream.size() - kTgaHeader < pixels * stride)
    return TgaFailure("TGA texture is shorter than its " + Size(width, height) + " pixels.");

  std::vector<std::uint8_t> rgba(pixels * 4);
  const std::uint8_t* in = stream.data() + kTgaHeader;
  for (std::size_t i = 0; i < pixels; ++i, in += stride) {
    std::uint8_t* out = &rgba[i * 4];
    // TGA stores blue first, so red and blue change places: 10, 20, 30 becomes 30, 20, 10 with
    // alpha 255 when the file has none. Rows stay in file order.
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
    out[3] = stride == 4 ? in[3] : 255;
  }
  auto texture = std::make_shared<Texture2D>(width, height);
  texture->LoadRawTextureData(rgba);
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture2D> TextureLoader::LoadDDSManual(const std::filesystem::path& ddsPath) {
  Engine::Result<FileBytes> bytes = WholeFile::Read(ddsPath);
  if (!bytes) {
    Engine::Debug::LogError("Error: Could not load DDS - " + bytes.status().ToString());
    return std::make_shared<Texture2D>(8, 8);
  }
  return LoadDDS(bytes->bytes(), ddsPath.filename().string());
}

// Never returns null: a fault is logged and the placeholder takes the texture's place, without the
// given name.
std::shared_ptr<Texture2D> TextureLoader::LoadDDS(Bytes bytes, std::string name) {
  int width = 0, height = 0;
  Engine::TextureFormat format = Engine::TextureFormat::DXT5;
  if (std::string fault = DdsFault(bytes, width, height, format); !fault.empty()) {
    Engine::Debug::LogError("Error: Could not load DDS - " + fault);
    return std::make_shared<Texture2D>(8, 8);
  }
  auto texture = std::make_shared<Texture2D>(width, height, format, false);
  texture->LoadRawTextureData(bytes.subspan(kDdsData));
  texture->Apply();
  texture->SetName(std::move(name));
  return texture;
}

void TextureLoader::SetNormalMap(Texture2D& tex) {
  // The pixels have to be read and rewritten, so a DXT texture from a DDS file stays as it was
  // loaded, with a warning.
  if (Engine::IsCompressed(tex.format()) || !tex.isReadable()) {
    Engine::Debug::LogWarning("[TextureLoader] '" + tex.name() + "' cannot be read as a normal map");
    return;
  }
  std::vector<Engine::Color32> pixels = tex.GetPixels32();
  // Green fills both red and green, blue stays and red moves to alpha: (10, 20, 30, 255) becomes
  // (20, 20, 30, 10). The old alpha is dropped, so running this twice on one texture does not give
  // the same result.
  for (Engine::Color32& p : pixels) p = Engine::Color32(p.g, p.g, p.b, p.r);
  tex.SetPixels32(pixels);
  tex.Apply();
}

}  // namespace ZARARezaz
