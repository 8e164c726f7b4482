/*
 * Paints a picture in memory from a parsed table, one pixel at a time. ReadTable only turns the
 * JSON into structs; Paint does the checking, resolving the backdrop, colours and shapes before it
 * allocates pixels, so a bad entry ends in a null texture and a reason in error. Each pixel then
 * starts as backdrop, takes the figure's shapes in list order and is masked last if the picture is
 * round.
 */
#include "PicturePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/ColorUtility.h"

PLIMORA_JSON_RECORD(PictureShape, kind, at, color, alpha)
PLIMORA_JSON_RECORD(PictureSpec, file, width, height, backdrop, round, figure, colors)
PLIMORA_JSON_RECORD(PictureTable, palette, figures, pictures)

namespace {

constexpr int kLargestSide = 2048;

std::optional<Engine::Color> PaletteColour(const PictureTable& table, const PictureSpec& picture,
                                           const std::string& role, std::string& error) {
  const auto mapped = picture.colors.find(role);
  const std::string& name = mapped == picture.colors.end() ? role : mapped->second;
  const auto found = table.palette.find(name);
  Engine::Color colour;
  if (found == table.palette.end() || !Engine::ColorUtility::TryParseHtmlString(found->second, colour)) {
    error = picture.file + ": no colour '" + name + "' in the palette";
    return std::nullopt;
  }
  return colour;
}

// How much of the pixel centred at (x, y) a shape covers, with a pixel of smoothing at its edge.
float ShapeCoverage(const PictureShape& shape, float x, float y, float width, float height) {
  const std::vector<float>& a = shape.at;
  if (shape.kind == "rect") {
    // Distance in pixels to the nearest edge, negative outside. The added half makes coverage 0.5
    // on the edge itself: a top edge at 0.25 of 20 pixels lies at 5, so the row centred at 4.5
    // gets 1 and the one at 5.5 gets 0.
    const float inside = std::min({x - a[0] * width, a[2] * width - x, y - a[1] * height, a[3] * height - y});
    return std::clamp(inside + 0.5f, 0.0f, 1.0f);
  }
  const float rx = a[2] * width, ry = a[3] * height;
  const float dx = (x - a[0] * width) / rx, dy = (y - a[1] * height) / ry;
  // The root is 1 on the ellipse's edge, so scaling by the smaller radius turns the difference
  // back into pixels, exactly for a circle. On a long axis the smoothing is wider: with radii 20
  // and 10 it spans two pixels there.
  return std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry) + 0.5f, 0.0f, 1.0f);
}

// Paints `colour` at `cover` over `under` (which may be clear).
Engine::Color Over(Engine::Color under, Engine::Color colour, float cover) {
  const float a = cover + under.a * (1 - cover);
  if (a <= 0) return Engine::Color::clear();
  // Colours are not premultiplied, so the weighted sum is divided by the resulting alpha: red at
  // cover 0.5 over clear keeps r = 0.5 / 0.5 = 1, with alpha 0.5.
  auto mix = [&](float top, float below) { return (top * cover + below * under.a * (1 - cover)) / a; };
  return {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), a};
}

// Must pass before ShapeCoverage sees a table's shape, since that reads four numbers unchecked,
// divides by the radii and takes any kind but "rect" as an ellipse.
bool CheckShape(const PictureShape& shape, const std::string& file, std::string& error) {
  if (shape.kind != "ellipse" && shape.kind != "rect") {
    error = file + ": no shape kind '" + shape.kind + "'";
    return false;
  }
  if (shape.at.size() != 4 || (shape.kind == "ellipse" && (shape.at[2] <= 0 || shape.at[3] <= 0))) {
    error = file + ": a " + shape.kind + " takes four numbers, an ellipse positive radii";
    return false;
  }
  return true;
}

}  // namespace

std::optional<PictureTable> PicturePainter::ReadTable(const std::string& json, std::string& error) {
  Engine::Result<PictureTable> table = Engine::Json::FromJson<PictureTable>(json);
  if (!table) {
    error = table.status().ToString();
    return std::nullopt;
  }
  return std::move(*table);
}

std::shared_ptr<Engine::Texture2D> PicturePainter::Paint(const PictureTable& table, const PictureSpec& picture,
                                                         std::string& error) {
  if (picture.width < 1 || picture.height < 1 || picture.width > kLargestSide || picture.height > kLargestSide) {
    error = picture.file + ": a picture is 1 to " + std::to_string(kLargestSide) + " pixels a side";
    return nullptr;
  }
  if (picture.backdrop.empty() || picture.backdrop.size() > 2) {
    error = picture.file + ": the backdrop is one colour or two";
    return nullptr;
  }
  std::vector<Engine::Color> backdrop;
  for (const std::string& role : picture.backdrop) {
    std::optional<Engine::Color> colour = PaletteColour(table, picture, role, error);
    if (!colour) return nullptr;
    backdrop.push_back(*colour);
  }
  std::vector<std::pair<const PictureShape*, Engine::Color>> shapes;
  if (!picture.figure.empty()) {
    const auto figure = table.figures.find(picture.figure);
    if (figure == table.figures.end()) {
      error = picture.file + ": no figure '" + picture.figure + "'";
      return nullptr;
    }
    for (const PictureShape& shape : figure->second) {
      std::optional<Engine::Color> colour = PaletteColour(table, picture, shape.color, error);
      if (!colour || !CheckShape(shape, picture.file, error)) return nullptr;
      // The palette colour's own alpha counts too: 0.5 there and 0.5 on the shape give 0.25.
      colour->a *= shape.alpha;
      shapes.emplace_back(&shape, *colour);
    }
  }
  const float w = float(picture.width), h = float(picture.height);
  const PictureShape outline{"ellipse", {0.5f, 0.5f, 0.5f, 0.5f}, {}, 1};
  std::vector<Engine::Color> pixels(std::size_t(picture.width) * std::size_t(picture.height));
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const float px = float(x) + 0.5f, py = float(y) + 0.5f;
      // Row 0 is the bottom, so the top row of 64 has a factor of 1 - 63.5 / 64, about 0.008, and
      // is almost all first colour. With one colour, front and back are the same element and the
      // backdrop is flat.
      Engine::Color c = Engine::Color::Lerp(backdrop.front(), backdrop.back(), 1 - py / h);
      for (const auto& [shape, colour] : shapes) c = Over(c, colour, colour.a * ShapeCoverage(*shape, px, py, w, h));
      if (picture.round) c.a *= ShapeCoverage(outline, px, py, w, h);
      pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)] = c;
    }
  auto texture = std::make_shared<Engine::Texture2D>(picture.width, picture.height);
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}
