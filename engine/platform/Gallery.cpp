/*
 * Opens gallery picks, tells media kinds from leading bytes, and saves and loads pictures. All
 * pick calls meet in one helper that stores the request in the shared phone state, where it stays
 * until the driver answers; single-file callers are wrapped so that only the many-file form is
 * stored. Saves first resolve a checked target inside the album, then write and report through the
 * callback before returning. Loading decodes, shrinks if needed and applies the texture last.
 */
#include "engine/platform/Gallery.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PhoneServices.h"
#include "engine/store/SafePath.h"

namespace Engine {
namespace {

// The stored pick doubles as the busy mark. When one is already there the new request and its
// callback are dropped, so a refused caller hears nothing but the false.
bool OpenPick(GalleryPickRequest request, Gallery::MultiPickCallback callback) {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  if (s.galleryPick) return false;
  s.galleryPick = PhoneServices::GalleryPick{std::move(request), std::move(callback)};
  return true;
}

// The single-file callers hear the first file, or the empty text for a cancelled pick.
Gallery::MultiPickCallback FirstOf(Gallery::PickCallback callback) {
  return [callback = std::move(callback)](std::vector<std::string> paths) {
    if (callback) callback(paths.empty() ? std::string() : std::move(paths.front()));
  };
}

std::string ReadHead(const std::filesystem::path& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string head(count, '\0');
  in.read(head.data(), static_cast<std::streamsize>(count));
  // Cut to what was really read: a short file gives a short head and a missing one an empty head,
  // never padding zeros that could be taken for content.
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// The length is tested first because compare throws when the offset lies past the end, as it would
// for a very short file.
bool At(const std::string& head, std::size_t offset, std::string_view magic) {
  return head.size() >= offset + magic.size() && head.compare(offset, magic.size(), magic) == 0;
}

// Needs at least 12 bytes, which the caller checks. The brand is the four bytes at offset 8,
// trailing space included; a brand not listed, such as "isom", counts as video.
MediaType KindOfIsoFile(const std::string& head) {
  const std::string brand = head.substr(8, 4);
  if (brand == "M4A " || brand == "M4B ") return MediaType::Audio;
  if (brand == "heic" || brand == "heix" || brand == "mif1" || brand == "avif") return MediaType::Image;
  return MediaType::Video;
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// The saved file's place, with the album folder made; empty (logged) for names that leave it.
std::filesystem::path SaveTarget(const std::string& album, const std::string& fileName) {
  const std::filesystem::path folder = Gallery::AlbumPath(album);
  // AlbumPath has already logged the refused name.
  if (folder.empty()) return {};
  Result<std::filesystem::path> file = SafePath::JoinName(folder, fileName);
  if (!file) {
    Debug::LogWarning("[Gallery] " + file.status().ToString());
    return {};
  }
  // A folder that already exists is no error, so later saves into the same album pass through here
  // too.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Debug::LogWarning("[Gallery] cannot make the album " + album + ": " + ec.message());
  return ec ? std::filesystem::path() : *file;
}

// Expects a source whose longer side is above maxSize and whose pixels can still be read. An 8 x 4
// image with maxSize 4 has scale 0.5 and becomes 4 x 2. The caller applies the result.
std::shared_ptr<Texture2D> ScaledDown(const Texture2D& source, int maxSize, bool mipmaps) {
  const int w = source.width(), h = source.height();
  const float scale = static_cast<float>(maxSize) / static_cast<float>(std::max(w, h));
  // At least one pixel a side: 1000 x 2 limited to 100 would otherwise get height 0, from 2 * 0.1.
  const int nw = std::max(1, static_cast<int>(w * scale)), nh = std::max(1, static_cast<int>(h * scale));
  auto scaled = std::make_shared<Texture2D>(nw, nh, source.format(), mipmaps);
  const std::vector<Color32> from = source.GetPixels32();
  std::vector<Color32> to(static_cast<std::size_t>(nw) * nh);
  // Each target pixel averages the source pixels it covers.
  for (int y = 0; y < nh; ++y) {
    const int y0 = y * h / nh, y1 = std::max(y0 + 1, (y + 1) * h / nh);
    for (int x = 0; x < nw; ++x) {
      // Each range starts where the one before it ended, so no source column is skipped or counted
      // twice. Ten columns shrunk to four split at 0, 2, 5, 7 and 10. The max keeps a range from
      // being empty, so n below is never zero.
      const int x0 = x * w / nw, x1 = std::max(x0 + 1, (x + 1) * w / nw);
      int sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const Color32 c = from[static_cast<std::size_t>(sy) * w + sx];
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
        }
      const int n = (y1 - y0) * (x1 - x0);
      to[static_cast<std::size_t>(y) * nw + x] = Color32(static_cast<std::uint8_t>(sum[0] / n), static_cast<std::uint8_t>(sum[1] / n),
                                                         static_cast<std::uint8_t>(sum[2] / n), static_cast<std::uint8_t>(sum[3] / n));
    }
  }
  scaled->SetPixels32(to);
  return scaled;
}

}  // namespace

bool Gallery::CanSelectMultipleMediaTypes() {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  return s.mixedMediaPicker;
}

bool Gallery::IsMediaPickerBusy() {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  return s.galleryPick.has_value();
}

bool Gallery::GetImageFromGallery(PickCallback callback, std::string title, std::string mime) {
  return OpenPick({MediaType::Image, false, std::move(title), std::move(mime)}, FirstOf(std::move(callback)));
}

bool Gallery::GetImagesFromGallery(MultiPickCallback callback, std::string title, std::string mime) {
  return OpenPick({MediaType::Image, true, std::move(title), std::move(mime)}, std::move(callback));
}

bool Gallery::GetVideoFromGallery(PickCallback callback, std::string title, std::string mime) {
  return OpenPick({MediaType::Video, false, std::move(title), std::move(mime)}, FirstOf(std::move(callback)));
}

bool Gallery::GetMixedMediaFromGallery(PickCallback callback, MediaType kinds, std::string title) {
  // Refused before anything is stored, so the picker stays free on a phone that cannot mix kinds.
  if (!CanSelectMultipleMediaTypes()) return false;
  return OpenPick({kinds, false, std::move(title), ""}, FirstOf(std::move(callback)));
}

MediaType Gallery::GetMediaTypeOfFile(const std::filesystem::path& path) {
  // Sixteen bytes are enough: the furthest mark tested ends at byte 12.
  const std::string h = ReadHead(path, 16);
  // "RIFF" alone decides nothing, as pictures, films and sound share it; the four bytes at offset
  // 8 tell them apart here and below.
  if (At(h, 0, "\x89PNG") || At(h, 0, "\xFF\xD8\xFF") || At(h, 0, "GIF8") || At(h, 0, "BM") ||
      (At(h, 0, "RIFF") && At(h, 8, "WEBP")))
    return MediaType::Image;
  if (At(h, 4, "ftyp") && h.size() >= 12) return KindOfIsoFile(h);
  if (At(h, 4, "moov") || At(h, 4, "mdat") || At(h, 4, "wide") || At(h, 0, "\x1A\x45\xDF\xA3") ||
      (At(h, 0, "RIFF") && At(h, 8, "AVI ")))
    return MediaType::Video;
  // The last test looks for eleven set bits at the start of an MPEG audio frame. FF FB passes,
  // since FB & E0 is E0; the JPEG start FF D8 does not, since D8 & E0 is C0.
  if ((At(h, 0, "RIFF") && At(h, 8, "WAVE")) || At(h, 0, "ID3") || At(h, 0, "OggS") || At(h, 0, "fLaC") ||
      (h.size() >= 2 && static_cast<unsigned char>(h[0]) == 0xFF && (static_cast<unsigned char>(h[1]) & 0xE0) == 0xE0))
    return MediaType::Audio;
  return MediaType::None;
}

// The album must pass JoinName as a single name, which keeps saves under the Gallery folder:
// "../Other" gives the empty path. No folder is made here; SaveTarget does that.
std::filesystem::path Gallery::AlbumPath(const std::string& album) {
  Result<std::filesystem::path> folder = SafePath::JoinName(Application::persistentDataPath() / "Gallery", album);
  if (!folder) {
    Debug::LogWarning("[Gallery] album: " + folder.status().ToString());
    return {};
  }
  return *folder;
}

void Gallery::SaveImageToGallery(const Texture2D& image, const std::string& album, const std::string& fileName,
                                 const SaveCallback& callback) {
  std::string name = fileName;
  std::string ext = std::filesystem::path(name).extension().string();
  // Lowered only to choose the encoder; the file keeps its own spelling, so "A.JPG" is written as
  // JPEG under that name. With no extension, ext stays empty after ".png" is added and the PNG
  // branch is taken.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext.empty()) name += ".png";
  const std::filesystem::path target = SaveTarget(album, name);
  const std::vector<std::uint8_t> bytes =
      ext == ".jpg" || ext == ".jpeg" ? image.EncodeToJPG(95) : image.EncodeToPNG();
  // The order matters: an empty target or a failed encoding stops the chain before a file is
  // opened and truncated.
  const bool ok = !target.empty() && !bytes.empty() && WriteBytes(target, bytes);
  if (!ok) Debug::LogWarning("[Gallery] the image " + fileName + " was not saved");
  if (callback) callback(ok, ok ? target.string() : std::string());
}

void Gallery::SaveVideoToGallery(const std::filesystem::path& existingFile, const std::string& album,
                                 const std::string& fileName, const SaveCallback& callback) {
  const std::filesystem::path target = SaveTarget(album, fileName);
  std::error_code ec;
  // The error_code forms turn a missing source or a failed copy into false instead of an
  // exception. The bytes are copied as they are, whatever their kind.
  const bool ok = !target.empty() && std::filesystem::is_regular_file(existingFile, ec) &&
                  std::filesystem::copy_file(existingFile, target, std::filesystem::copy_options::overwrite_existing, ec);
  if (!ok) Debug::LogWarning("[Gallery] the video " + existingFile.string() + " was not saved");
  if (callback) callback(ok, ok ? target.string() : std::string());
}

std::shared_ptr<Texture2D> Gallery::LoadImageAtPath(const std::filesystem::path& path, int maxSize,
                                                    bool markTextureNonReadable, bool generateMipmaps) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, generateMipmaps);
  // A file that cannot be opened yields no bytes, so missing and undecodable files share this
  // exit.
  if (bytes.empty() || !texture->LoadImage(bytes)) {
    Debug::LogWarning("[Gallery] no image at " + path.string());
    return nullptr;
  }
  if (maxSize > 0 && std::max(texture->width(), texture->height()) > maxSize)
    texture = ScaledDown(*texture, maxSize, generateMipmaps);
  // Last, because it may make the pixels unreadable and ScaledDown has to read them.
  texture->Apply(generateMipmaps, markTextureNonReadable);
  return texture;
}

}  // namespace Engine
