// shotcheck: the run tests' look at a picture: reads a PNG, or an X window dump as xwd writes it
// (24 or 32 bits a pixel, either byte order), prints "WIDTHxHEIGHT, N colours" and fails when the
// picture does not read or shows one flat colour. --png OUT also writes the picture as a PNG, so a
// window dump can be opened like the client's own screenshots. --like SHOT compares it with a
// screenshot of the same frame, scaled to its size: it fails when more than a few pixels differ by
// more than the scaling explains. --most PERCENT fails when one colour covers more than that share of
// the picture (a screen that is mostly one fill reads as empty). --regions N fails when fewer than N of
// the picture's 4 x 4 regions hold more than one colour (a black screen with a label in a corner
// reads as empty).
//   shotcheck PICTURE [--png OUT | --like SHOT | --most PERCENT | --regions N]
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Big32(const Bytes& b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

int Shift(std::uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++s;
  return s;
}

// The header's fields are 32-bit big-endian words; the colour map follows the header, the pixels it.
std::optional<Engine::Texture2D> ReadXwd(const Bytes& file) {
  if (file.size() < 100 || Big32(file, 4) != 7) return std::nullopt;
  const std::uint32_t header = Big32(file, 0), width = Big32(file, 16), height = Big32(file, 20);
  const bool msbFirst = Big32(file, 28) == 1;
  const std::uint32_t bits = Big32(file, 44), line = Big32(file, 48);
  const std::uint32_t masks[] = {Big32(file, 56), Big32(file, 60), Big32(file, 64)};
  const std::size_t start = header + std::size_t(Big32(file, 76)) * 12;
  if ((bits != 32 && bits != 24) || width == 0 || height == 0 || start + std::size_t(line) * height > file.size())
    return std::nullopt;
  Engine::Texture2D picture(static_cast<int>(width), static_cast<int>(height), Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels;
  for (std::uint32_t y = height; y-- > 0;) {  // bottom row first
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = start + std::size_t(y) * line + std::size_t(x) * (bits / 8);
      std::uint32_t v = 0;
      for (std::uint32_t i = 0; i < bits / 8; ++i) v |= std::uint32_t(file[at + i]) << (msbFirst ? (bits - 8 - 8 * i) : 8 * i);
      std::uint8_t c[3];
      for (int k = 0; k < 3; ++k) c[k] = static_cast<std::uint8_t>((v & masks[k]) >> Shift(masks[k]));
      pixels.emplace_back(c[0], c[1], c[2], 255);
    }
  }
  picture.SetPixels32(pixels);
  return picture;
}

std::optional<Engine::Texture2D> Read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::optional<Engine::Texture2D> picture = ReadXwd(file);
  if (picture) return picture;
  picture.emplace(1, 1);
  if (!picture->LoadImage(file)) return std::nullopt;
  return picture;
}

// The share of the picture's pixels that differ from the shot's pixel under their centre by more
// than the scaling's filter can: a channel off by more than kTolerance.
double DifferingShare(const Engine::Texture2D& picture, const Engine::Texture2D& shot) {
  constexpr int kTolerance = 16;
  const std::vector<Engine::Color32> a = picture.GetPixels32(), b = shot.GetPixels32();
  const int w = picture.width(), h = picture.height();
  std::size_t differing = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int sx = (2 * x + 1) * shot.width() / (2 * w), sy = (2 * y + 1) * shot.height() / (2 * h);
      const Engine::Color32& p = a[std::size_t(y) * w + x];
      const Engine::Color32& q = b[std::size_t(sy) * shot.width() + sx];
      if (std::abs(p.r - q.r) > kTolerance || std::abs(p.g - q.g) > kTolerance || std::abs(p.b - q.b) > kTolerance)
        ++differing;
    }
  }
  return double(differing) / (double(w) * h);
}

std::uint32_t Packed(const Engine::Color32& c) {
  return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

// The share of the pixels that the most frequent colour covers, and that colour.
std::pair<double, std::uint32_t> LargestColour(const Engine::Texture2D& picture) {
  std::map<std::uint32_t, std::size_t> counts;
  for (const Engine::Color32& c : picture.GetPixels32()) ++counts[Packed(c)];
  std::pair<std::uint32_t, std::size_t> largest{0, 0};
  for (const auto& entry : counts)
    if (entry.second > largest.second) largest = entry;
  return {double(largest.second) / (double(picture.width()) * picture.height()), largest.first};
}

// How many of the picture's kGrid x kGrid regions hold more than one colour.
int ShownRegions(const Engine::Texture2D& picture) {
  constexpr int kGrid = 4;
  const std::vector<Engine::Color32> pixels = picture.GetPixels32();
  const int w = picture.width(), h = picture.height();
  int shown = 0;
  for (int ry = 0; ry < kGrid; ++ry) {
    for (int rx = 0; rx < kGrid; ++rx) {
      std::optional<std::uint32_t> first;
      bool mixed = false;
      for (int y = ry * h / kGrid; y < (ry + 1) * h / kGrid && !mixed; ++y)
        for (int x = rx * w / kGrid; x < (rx + 1) * w / kGrid && !mixed; ++x) {
          const std::uint32_t c = Packed(pixels[std::size_t(y) * w + x]);
          if (!first) first = c;
          mixed = c != *first;
        }
      shown += mixed;
    }
  }
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string option = argc == 4 ? argv[2] : "";
  if (argc != 2 && option != "--png" && option != "--like" && option != "--most" && option != "--regions") {
    std::fprintf(stderr, "usage: shotcheck PICTURE [--png OUT | --like SHOT | --most PERCENT | --regions N]\n");
    return 2;
  }
  std::optional<Engine::Texture2D> picture = Read(argv[1]);
  if (!picture) {
    std::printf("%s: not a PNG or window dump\n", argv[1]);
    return 1;
  }
  if (option == "--like") {
    std::optional<Engine::Texture2D> shot = Read(argv[3]);
    if (!shot) {
      std::printf("%s: not a PNG or window dump\n", argv[3]);
      return 1;
    }
    // Edges soften when the window scales the screen; a wrong pixel layout changes every pixel.
    const double share = DifferingShare(*picture, *shot);
    std::printf("%s: %.1f%% of its pixels differ from %s\n", argv[1], 100 * share, argv[3]);
    return share <= 0.05 ? 0 : 1;
  }
  if (option == "--most") {
    const double most = std::atof(argv[3]);
    const auto [share, colour] = LargestColour(*picture);
    std::printf("%s: #%06X covers %.1f%% of the picture\n", argv[1], unsigned(colour >> 8), 100 * share);
    return 100 * share <= most ? 0 : 1;
  }
  if (option == "--regions") {
    const int least = std::atoi(argv[3]);
    const int shown = ShownRegions(*picture);
    std::printf("%s: %d of 16 regions show more than one colour\n", argv[1], shown);
    return shown >= least ? 0 : 1;
  }
  std::set<std::uint32_t> colours;
  for (const Engine::Color32& c : picture->GetPixels32()) colours.insert(Packed(c));
  std::printf("%s: %dx%d, %zu colours\n", argv[1], picture->width(), picture->height(), colours.size());
  if (option == "--png") {
    const Bytes png = picture->EncodeToPNG();
    std::ofstream(argv[3], std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                    static_cast<std::streamsize>(png.size()));
  }
  return colours.size() > 1 ? 0 : 1;
}
