/*
 * Paints a small table with a real icon font and inspects the pixels of each cut, feeds in entries
 * that must be refused, and finally takes the shipped skin through staging, bundle building and
 * loading. The first two tests work in memory through Render; only the last one writes files.
 */
#include "IconAtlas.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Sprite.h"
#include "engine/store/TestTempFolder.h"

namespace fs = std::filesystem;

namespace {

// The tests need this font installed at this path; without it Render fails and the first test
// stops at its first assertion.
constexpr const char* kIconFont = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Names one icon by ligature and the other by code point, so both ways of finding a glyph are
// used. The empty lists in the initialiser are filled in below it.
SkinTable SmallTable() {
  SkinTable table{kIconFont, "sprites/ui/skin.png", 48, {{"ink", "#3A3F58"}}, {}, {}};
  table.icons = {{"Sprites/UI/Icons/CloseButton", "close", "ink"}, {"Sprites/UI/Icons/Back", "U+E5C4", "ink"}};
  table.frames = {{"Sprites/UI/Frames/Button", 12}};
  return table;
}

// How much of the cut is covered, 0..1, and whether every covered pixel has the colour.
std::pair<float, bool> Coverage(const IconAtlas::Made& made, const IconAtlas::Cut& cut, Engine::Color colour) {
  // Adds up alpha rather than counting pixels, so a half covered edge pixel counts as a half.
  float covered = 0;
  bool tinted = true;
  for (int y = cut.y; y < cut.y + cut.height; ++y)
    for (int x = cut.x; x < cut.x + cut.width; ++x) {
      const Engine::Color c = made.atlas->GetPixel(x, y);
      covered += c.a;
      // Faint edge pixels count towards the coverage but are not held to the colour.
      if (c.a > 0.5f) tinted = tinted && std::abs(c.r - colour.r) < 0.02f && std::abs(c.b - colour.b) < 0.02f;
    }
  return {covered / float(cut.width * cut.height), tinted};
}

TEST(IconAtlas, GlyphsAndFramesArePaintedIntoSeparateCuts) {
  Engine::TestEngine engine;
  std::string error;
  const std::optional<IconAtlas::Made> made = IconAtlas::Render(SmallTable(), error);
  ASSERT_TRUE(made) << error;
  ASSERT_EQ(made->cuts.size(), 3u);
  // Frames are packed before icons, so cut 0 is the frame and cuts 1 and 2 are the two icons,
  // although the table fills in its icons first.
  const IconAtlas::Cut& frame = made->cuts[0];
  EXPECT_EQ(frame.sprite, "Sprites/UI/Frames/Button");
  EXPECT_EQ(frame.border, 12);
  // A rounded frame: solid in the middle, clear in the very corner.
  EXPECT_EQ(made->atlas->GetPixel(frame.x + frame.width / 2, frame.y + frame.height / 2).a, 1.0f);
  // With radius 12 the corner pixel lies about 16 pixels from the centre of its circle, well past
  // the smoothed edge.
  EXPECT_EQ(made->atlas->GetPixel(frame.x, frame.y).a, 0.0f);
  const Engine::Color ink(0x3A / 255.0f, 0x3F / 255.0f, 0x58 / 255.0f, 1);
  for (std::size_t i = 1; i < 3; ++i) {
    SCOPED_TRACE(made->cuts[i].sprite);
    const auto [covered, tinted] = Coverage(*made, made->cuts[i], ink);
    // A glyph, not an empty square nor a filled one (a missing-glyph box would be the latter's frame).
    EXPECT_GT(covered, 0.05f);
    EXPECT_LT(covered, 0.6f);
    EXPECT_TRUE(tinted);
  }
  // No two cuts overlap.
  for (std::size_t a = 0; a < made->cuts.size(); ++a)
    for (std::size_t b = a + 1; b < made->cuts.size(); ++b) {
      const IconAtlas::Cut &p = made->cuts[a], &q = made->cuts[b];
      // Two rectangles are apart when one ends before the other begins, along x or along y;
      // touching edges are allowed.
      EXPECT_TRUE(p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y);
    }
}

TEST(IconAtlas, RefusesWhatItCannotPaint) {
  Engine::TestEngine engine;
  const struct {
    const char* name;
    SkinIcon icon;
    const char* fragment;
  } cases[] = {
      {"a glyph the font lacks", {"Sprites/UI/Icons/X", "no_such_icon_anywhere", "ink"}, "no glyph 'no_such_icon_anywhere'"},
      {"a colour the palette lacks", {"Sprites/UI/Icons/X", "close", "teal"}, "no colour 'teal'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SkinTable table = SmallTable();
    // The bad icon comes after entries that paint, so the failure can only be its own, and the
    // fragment checks that the message names what was missing.
    table.icons.push_back(c.icon);
    std::string error;
    EXPECT_FALSE(IconAtlas::Render(table, error));
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
  SkinTable noFont = SmallTable();
  // Only the failure is checked here, not the wording, since the reason comes from the font
  // loader.
  noFont.font = "/nonexistent/icons.ttf";
  std::string error;
  EXPECT_FALSE(IconAtlas::Render(noFont, error));
}

// The shipped table paints, and its sprites load from the built bundle as nine-sliced or whole cuts.
TEST(IconAtlas, TheDefaultBundlesSkinLoadsAsSpritesOfOneAtlas) {
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  std::string error;
  const fs::path source = fs::path(PLIMORA_DEFAULT_BUNDLES) / "default";
  const std::optional<fs::path> staged = IconAtlas::Stage(source, folder.path(), error);
  ASSERT_TRUE(staged) << error;
  // The atlas must appear in the staged copy and not in the shipped source folder.
  EXPECT_FALSE(fs::exists(source / "sprites/ui/skin.png"));
  auto file = Engine::BundleBuilder::BuildFromFolder(*staged);
  ASSERT_TRUE(file.ok()) << file.status().ToString();
  auto bundle = Engine::AssetBundle::LoadFromMemory(std::move(*file));
  ASSERT_TRUE(bundle.ok()) << bundle.status().ToString();
  // Asset keys are the bundle's prefix followed by the sprite path in lower case with ".sprite"
  // added, so "Sprites/UI/Frames/Button" is loaded as "sprites/ui/frames/button.sprite".
  const std::string prefix = "assets/plimoraresources/default/bundle/";
  auto frame = (*bundle)->LoadAsset<Engine::Sprite>(prefix + "sprites/ui/frames/button.sprite");
  auto close = (*bundle)->LoadAsset<Engine::Sprite>(prefix + "sprites/ui/icons/closebutton.sprite");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(close, nullptr);
  // Both sprites must share one texture object, which shows that their files name the same atlas
  // and that it is not loaded once per sprite.
  EXPECT_EQ(frame->texture(), close->texture());
  // The frame carries its radius as border and can be stretched; the icon has none and is drawn
  // whole.
  EXPECT_GT(frame->border().x, 0);
  EXPECT_EQ(close->border().x, 0);
}

}  // namespace
