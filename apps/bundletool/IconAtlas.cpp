/*
 * Paints frames and icons as coverage pictures, packs them into one texture and writes a sprite
 * file for each cut. Stage parses the table, lets Render make the atlas in memory, and only then
 * copies the source and writes into the copy, so a table that cannot be painted leaves the staging
 * folder untouched. Within Render, FramePicture and IconPicture fill rows from the top, while the
 * atlas and its cuts count from the bottom; Pack is where the two are converted.
 */
#include "IconAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "StagedSource.h"
#include "engine/assets/AssetPath.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/ColorUtility.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextShaper.h"

PLIMORA_JSON_RECORD(SkinIcon, sprite, glyph, color)
PLIMORA_JSON_RECORD(SkinFrame, sprite, radius)
PLIMORA_JSON_RECORD(SkinTable, font, atlas, iconPixels, palette, icons, frames)

// Sprite files name their atlas by its key in the bundle, the bundle's prefix first.
struct SkinBundlePrefix {
  std::string prefix;
};
PLIMORA_JSON_RECORD(SkinBundlePrefix, prefix)

namespace fs = std::filesystem;

namespace {

// The width is fixed and only the height grows with the content.
constexpr int kAtlasWidth = 1024;
constexpr int kCellGap = 2;  // keeps filtering from bleeding one picture into the next

// A picture before packing: coverage rows top first, in one colour.
struct SkinPicture {
  std::string sprite;
  // The border is the nine-slice margin in pixels, the same on all four sides; 0 means that the
  // picture is scaled whole.
  int width = 0, height = 0, border = 0;
  Engine::Color color = Engine::Color::white();
  // One value from 0 to 1 for each pixel, width * height in all, row after row.
  std::vector<float> coverage;
};

// Gives the glyph's index in the font, not its code point. Index 0 is the font's missing-glyph
// box, so it counts as not found.
std::optional<std::uint32_t> GlyphOf(const Engine::Font& font, const std::string& name, int pixels) {
  if (name.starts_with("U+")) {
    const std::uint32_t codePoint = static_cast<std::uint32_t>(std::stoul(name.substr(2), nullptr, 16));
    Engine::ShapedText one = Engine::TextShaper::Shape(font, {{static_cast<char32_t>(codePoint), float(pixels), false}});
    if (one.glyphs.size() == 1 && one.glyphs[0].glyph != 0) return one.glyphs[0].glyph;
    return std::nullopt;
  }
  // The font's ligatures turn an icon's name into its one glyph.
  std::vector<Engine::StyledChar> chars;
  // Each byte becomes one character, which suits plain ASCII names. "close" goes in as five
  // characters and must come out as one glyph; a name the font has no ligature for stays several
  // glyphs and is refused.
  for (char c : name) chars.push_back({static_cast<char32_t>(c), float(pixels), false});
  Engine::ShapedText shaped = Engine::TextShaper::Shape(font, chars);
  if (shaped.glyphs.size() == 1 && shaped.glyphs[0].glyph != 0) return shaped.glyphs[0].glyph;
  return std::nullopt;
}

std::optional<SkinPicture> IconPicture(const Engine::Font& font, const SkinTable& table, const SkinIcon& icon,
                                       std::string& error) {
  const auto colour = table.palette.find(icon.color);
  Engine::Color tint;
  // The end() test must stand first, as the parse reads through the iterator.
  if (colour == table.palette.end() || !Engine::ColorUtility::TryParseHtmlString(colour->second, tint)) {
    error = icon.sprite + ": no colour '" + icon.color + "' in the palette";
    return std::nullopt;
  }
  const std::optional<std::uint32_t> glyph = GlyphOf(font, icon.glyph, table.iconPixels);
  if (!glyph) {
    error = icon.sprite + ": the icon font has no glyph '" + icon.glyph + "'";
    return std::nullopt;
  }
  // The entry's x and y are the glyph's place in the font's own atlas, not in the one being built
  // here.
  const Engine::GlyphAtlas::Entry& entry = font.atlas().Glyph(*glyph, false, table.iconPixels);
  SkinPicture picture{icon.sprite, table.iconPixels, table.iconPixels, 0, tint, {}};
  picture.coverage.assign(std::size_t(picture.width) * std::size_t(picture.height), 0.0f);
  // Centred in a square cell, whatever the glyph's own bearings.
  const int left = (picture.width - entry.width) / 2, top = (picture.height - entry.height) / 2;
  const std::vector<std::uint8_t>& pixels = font.atlas().pixels();
  for (int y = 0; y < entry.height; ++y)
    for (int x = 0; x < entry.width; ++x) {
      const int px = left + x, py = top + y;
      // A glyph larger than its cell gives a negative left or top, and its overhang is cropped
      // about evenly: 100 pixels in a cell of 96 start at -2 and lose two columns on each side.
      if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
      // The font's atlas is indexed with its own width as the row length; the line below uses the
      // width of the cell.
      const std::size_t from = std::size_t(entry.y + y) * std::size_t(font.atlas().width()) + std::size_t(entry.x + x);
      picture.coverage[std::size_t(py) * std::size_t(picture.width) + std::size_t(px)] = float(pixels[from]) / 255.0f;
    }
  return picture;
}

// A white rounded square whose corners are the nine-slice border: the middle row and column stretch.
std::optional<SkinPicture> FramePicture(const SkinFrame& frame, std::string& error) {
  if (frame.radius < 2 || frame.radius > 128) {
    error = frame.sprite + ": a frame's radius is 2 to 128 pixels";
    return std::nullopt;
  }
  // Two corner radii plus two pixels of middle, which are what stretches. A radius of 12 gives a
  // square of 26.
  const int r = frame.radius, side = 2 * r + 2;
  SkinPicture picture{frame.sprite, side, side, r, Engine::Color::white(), {}};
  picture.coverage.resize(std::size_t(side) * std::size_t(side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Distance past the corner circle's centre, with half a pixel of smoothing at the edge.
      const float cx = std::clamp(float(x) + 0.5f, float(r), float(side - r));
      const float cy = std::clamp(float(y) + 0.5f, float(r), float(side - r));
      // Beyond the corners the clamp returns the pixel's own centre, so d is 0 and the pixel is
      // solid. With radius 12 the corner pixel (0, 0) lies hypot(11.5, 11.5), about 16.3, from the
      // circle's centre and comes out clear, while (0, 12) lies 11.5 away and is just fully
      // covered.
      const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
      picture.coverage[std::size_t(y) * std::size_t(side) + std::size_t(x)] = std::clamp(float(r) - d + 0.5f, 0.0f, 1.0f);
    }
  return picture;
}

// Fills rows from left to right in the order given, without sorting, so cut i always belongs to
// picture i. Places are worked out first because the height of the texture is not known until the
// last row is laid.
IconAtlas::Made Pack(const std::vector<SkinPicture>& pictures) {
  IconAtlas::Made made;
  int x = kCellGap, top = kCellGap, rowHeight = 0;
  std::vector<std::pair<int, int>> places;  // upper left corners, rows from the top
  for (const SkinPicture& p : pictures) {
    // The row height has to be added to top before it is reset. With cells of 96 pixels ten fit in
    // a row, at x = 2, 100 and so on to 884; the eleventh would end past 1024 and starts a new row
    // at top = 100.
    if (x + p.width + kCellGap > kAtlasWidth) x = kCellGap, top += rowHeight + kCellGap, rowHeight = 0;
    places.emplace_back(x, top);
    x += p.width + kCellGap;
    rowHeight = std::max(rowHeight, p.height);
  }
  // The height is the smallest power of two that holds the rows and a closing gap: one row of 96
  // needs 2 + 96 + 2 = 100 and gets 128.
  int height = 1;
  while (height < top + rowHeight + kCellGap) height *= 2;
  made.atlas = std::make_shared<Engine::Texture2D>(kAtlasWidth, height);
  // Starts out fully transparent, so the gaps between pictures stay clear.
  made.atlas->SetPixels(std::vector<Engine::Color>(std::size_t(kAtlasWidth) * std::size_t(height), Engine::Color::clear()));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const SkinPicture& p = pictures[i];
    const auto [left, fromTop] = places[i];
    for (int y = 0; y < p.height; ++y)
      for (int px = 0; px < p.width; ++px) {
        // Only alpha is scaled; red, green and blue keep the full tint, so smoothed edges do not
        // darken towards black when blended.
        Engine::Color c = p.color;
        c.a *= p.coverage[std::size_t(y) * std::size_t(p.width) + std::size_t(px)];
        // Turns rows counted from the top into rows counted from the bottom. In an atlas 128 high,
        // a 96 pixel picture placed at 2 has its first row at 125 and its last at 30, and 30 is
        // also the y of its cut.
        made.atlas->SetPixel(left + px, height - 1 - (fromTop + y), c);
      }
    made.cuts.push_back({p.sprite, left, height - fromTop - p.height, p.width, p.height, p.border});
  }
  made.atlas->Apply();
  return made;
}

}  // namespace

std::string IconAtlas::SpriteFile(const std::string& spritePath) { return Engine::AssetPath::Key(spritePath) + ".sprite"; }

// Frames go in before icons, and the cuts keep that order. The first entry that cannot be painted
// ends the whole render with its reason in error.
std::optional<IconAtlas::Made> IconAtlas::Render(const SkinTable& table, std::string& error) {
  auto font = Engine::Font::Load({table.font, table.font});
  if (!font) {
    error = table.font + ": " + font.status().ToString();
    return std::nullopt;
  }
  std::vector<SkinPicture> pictures;
  for (const SkinFrame& frame : table.frames) {
    std::optional<SkinPicture> picture = FramePicture(frame, error);
    if (!picture) return std::nullopt;
    pictures.push_back(std::move(*picture));
  }
  for (const SkinIcon& icon : table.icons) {
    std::optional<SkinPicture> picture = IconPicture(**font, table, icon, error);
    if (!picture) return std::nullopt;
    pictures.push_back(std::move(*picture));
  }
  return Pack(pictures);
}

std::optional<fs::path> IconAtlas::Stage(const fs::path& source, const fs::path& stagingFolder, std::string& error) {
  const fs::path tableFile = source / "skin.json";
  if (!fs::exists(tableFile)) return source;
  Engine::Result<SkinTable> table = Engine::Json::FromJson<SkinTable>(StagedSource::ReadText(tableFile));
  if (!table) {
    error = tableFile.string() + ": " + table.status().ToString();
    return std::nullopt;
  }
  std::optional<Made> made = Render(*table, error);
  if (!made) {
    // Render names only the sprite or the font at fault, so the path of the table is put in front.
    error = tableFile.string() + ": " + error;
    return std::nullopt;
  }
  const std::optional<fs::path> staged = StagedSource::Copy(source, stagingFolder, error);
  if (!staged) return std::nullopt;
  const fs::path atlas = fs::path(table->atlas).lexically_normal();
  // Must come before the first write, since joining an absolute path or one that starts with ".."
  // to the staged folder would lead out of it.
  if (atlas.is_absolute() || atlas.empty() || *atlas.begin() == "..") {
    error = tableFile.string() + ": the atlas must lie inside the folder";
    return std::nullopt;
  }
  std::error_code ec;
  fs::create_directories((*staged / atlas).parent_path(), ec);
  const std::vector<std::uint8_t> png = made->atlas->EncodeToPNG();
  std::ofstream(*staged / atlas, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // The atlas goes in first, and the key below is built from files[0].
  std::vector<std::string> files{atlas.generic_string()};
  // A "bundle.json" that does not parse counts as having no prefix at this point.
  const auto bundle = Engine::Json::FromJson<SkinBundlePrefix>(StagedSource::ReadText(*staged / "bundle.json"));
  const std::string atlasKey = (bundle ? bundle->prefix : std::string()) + Engine::AssetPath::Key(files[0]);
  for (const Cut& cut : made->cuts) {
    const std::string file = SpriteFile(cut.sprite);
    fs::create_directories((*staged / file).parent_path(), ec);
    const int b = cut.border;
    // The sprite finds its texture by the full bundle key, prefix included. The rectangle is x, y,
    // width, height from the lower left, as Pack computed it, and the one border value is repeated
    // for the four sides.
    std::ofstream(*staged / file, std::ios::binary | std::ios::trunc)
        << "{\"texture\": \"" << atlasKey << "\", \"rect\": [" << cut.x << ", " << cut.y << ", "
        << cut.width << ", " << cut.height << "], \"border\": [" << b << ", " << b << ", " << b << ", " << b << "]}";
    files.push_back(file);
  }
  // Registered in one call, after the atlas and all sprite files have been written.
  if (!StagedSource::AddAssets(*staged, files, error)) return std::nullopt;
  return staged;
}
