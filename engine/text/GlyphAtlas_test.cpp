/*
 * Checks the atlas through a real installed font: that glyphs are cached, and that placed pixels
 * survive growth and can be drawn again after a start-over. Each test loads its own Font, and
 * Ink() compares glyphs by summed coverage, so a comparison holds even when a glyph has moved.
 */
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/text/FontImpl.h"

namespace Engine {
namespace {

std::uint32_t GlyphOf(const Font& font, char32_t c) { return FT_Get_Char_Index(font.impl().face(false).ft, c); }

long Ink(const GlyphAtlas& atlas, const GlyphAtlas::Entry& e) {
  long sum = 0;
  for (int y = e.y; y < e.y + e.height; ++y)
    for (int x = e.x; x < e.x + e.width; ++x) sum += atlas.pixels()[static_cast<std::size_t>(y) * atlas.width() + x];
  return sum;
}

// A fresh font, so its atlas starts empty.
std::shared_ptr<Font> FreshFont() {
  const auto& installed = Font::Default();
  if (!installed) return nullptr;
  auto font = Font::Load(installed->files());
  return font ? *font : nullptr;
}

TEST(GlyphAtlasTest, GlyphsAreRasterisedOnceEach) {
  auto font = FreshFont();
  ASSERT_NE(font, nullptr) << Font::DefaultProblem();
  GlyphAtlas& atlas = font->atlas();
  // Entries are copied, since a reference would dangle once the atlas starts over.
  const GlyphAtlas::Entry a = atlas.Glyph(GlyphOf(*font, U'가'), false, 32);
  const auto version = atlas.version();
  const GlyphAtlas::Entry again = atlas.Glyph(GlyphOf(*font, U'가'), false, 32);
  EXPECT_EQ(atlas.version(), version) << "a glyph already in is not drawn again";
  EXPECT_EQ(again.x, a.x);
  // The face is part of the key, so the bold glyph gets a place of its own.
  const GlyphAtlas::Entry bold = atlas.Glyph(GlyphOf(*font, U'가'), true, 32);
  const GlyphAtlas::Entry space = atlas.Glyph(GlyphOf(*font, U' '), false, 32);
  EXPECT_GT(a.width, 16);
  EXPECT_GT(a.top, 16);
  EXPECT_GT(Ink(atlas, bold), Ink(atlas, a)) << "the bold face has more ink";
  EXPECT_EQ(space.width, 0);
  EXPECT_NE(bold.x, a.x);
}

// Large glyphs fill the atlas: it grows keeping what it holds, then starts over.
TEST(GlyphAtlasTest, GrowsKeepingItsGlyphsThenStartsOverWhenFull) {
  auto font = FreshFont();
  ASSERT_NE(font, nullptr) << Font::DefaultProblem();
  GlyphAtlas& atlas = font->atlas();
  // This copy keeps the old position, which is valid until generation() changes.
  const GlyphAtlas::Entry first = atlas.Glyph(GlyphOf(*font, U'한'), false, 200);
  const long firstInk = Ink(atlas, first);
  // Counting up gives a new glyph on each call; a repeated one would be a cache hit and fill
  // nothing.
  char32_t c = U'가';
  while (atlas.height() < GlyphAtlas::kMaxHeight) atlas.Glyph(GlyphOf(*font, c++), false, 200);
  EXPECT_EQ(Ink(atlas, first), firstInk);
  // Growth alone leaves the generation unchanged; it moves only when a full atlas of maximum
  // height needs more room.
  EXPECT_EQ(atlas.generation(), 0u);
  while (atlas.generation() == 0) atlas.Glyph(GlyphOf(*font, c++), false, 200);
  // The start-over dropped the first entry, so this call rasterises the glyph anew, possibly at
  // another position.
  const GlyphAtlas::Entry back = atlas.Glyph(GlyphOf(*font, U'한'), false, 200);
  EXPECT_EQ(Ink(atlas, back), firstInk) << "drawn again after the start-over";
  EXPECT_EQ(atlas.height(), GlyphAtlas::kMaxHeight);
}

}  // namespace
}  // namespace Engine
