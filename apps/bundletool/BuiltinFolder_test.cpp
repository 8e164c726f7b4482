/*
 * Runs BuiltinFolder::Make on real folders and looks at what lands on disk. One test builds the
 * shipped sources and decodes each listed picture again, the other feeds small hand-written tables
 * whose file names must be refused.
 */
#include "BuiltinFolder.h"

#include <gtest/gtest.h>

#include <set>

#include "PicturePainter.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"

namespace fs = std::filesystem;

namespace {

// Looks at every fourth pixel in both directions, which is enough to tell a drawing from a flat
// fill, and packs each colour into one RGBA number so that the set counts distinct ones.
std::set<std::uint32_t> ColoursOf(const Engine::Texture2D& picture) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture.height(); y += 4)
    for (int x = 0; x < picture.width(); x += 4) {
      const Engine::Color c = picture.GetPixel(x, y);
      // Adding a half before the cut rounds to the nearest byte: 0.5 gives 128 and 1.0 gives 255.
      auto byte = [](float v) { return std::uint32_t(v * 255.0f + 0.5f); };
      colours.insert(byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a));
    }
  return colours;
}

TEST(BuiltinFolder, TheShippedSourcesGiveEveryListedPictureAndCopyTheirData) {
  Engine::TestEngine engine;
  Engine::TestTempFolder out;
  std::string error;
  ASSERT_TRUE(BuiltinFolder::Make(PLIMORA_BUILTIN_SOURCES, out.path(), error)) << error;
  // The table is read a second time here, from the source folder, because Make leaves it out of
  // the output.
  std::optional<PictureTable> table =
      PicturePainter::ReadTable(Engine::TestTempFolder::Read(fs::path(PLIMORA_BUILTIN_SOURCES) / "pictures.json"), error);
  ASSERT_TRUE(table) << error;
  std::set<std::string> files;
  for (const PictureSpec& spec : table->pictures) {
    SCOPED_TRACE(spec.file);
    files.insert(spec.file);
    const std::string png = Engine::TestTempFolder::Read(out.path() / spec.file);
    // The 2 by 2 size is a placeholder; the size checks below pass only if LoadImage takes on the
    // size stored in the PNG.
    Engine::Texture2D picture(2, 2);
    ASSERT_TRUE(picture.LoadImage({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}));
    EXPECT_EQ(picture.width(), spec.width);
    EXPECT_EQ(picture.height(), spec.height);
    // A figure on its backdrop, not one flat colour.
    EXPECT_GT(ColoursOf(picture).size(), 3u);
  }
  // These names are spelled out so that dropping one from the table fails here; the loop above
  // would not notice, as it checks only what the table still lists.
  for (const char* named : {"_Local/Sprites/DefaultProfileImg.png", "_Local/Sprites/Avatar/MiboBoy.png",
                            "_Local/Sprites/NPC/Nimbi.png", "_Local/Sprites/Loading/Loading_0.png"})
    EXPECT_TRUE(files.contains(named)) << named;
  EXPECT_FALSE(fs::exists(out.path() / BuiltinFolder::kPictureTable));
}

// The three names fail for different reasons: one climbs out, one is absolute, and one lies inside
// but is not a .png. They share one message, hence the single fragment looked for.
TEST(BuiltinFolder, APictureOutsideTheFolderIsRefused) {
  Engine::TestEngine engine;
  Engine::TestTempFolder work;
  fs::create_directories(work.path() / "src");
  for (const char* file : {"../escape.png", "/tmp/escape.png", "_Local/Sprites/Loose.bmp"}) {
    SCOPED_TRACE(file);
    Engine::TestTempFolder::Write(work.path() / "src" / "pictures.json",
                                  std::string(R"({"palette": {"sky": "#0000FF"}, "figures": {}, "pictures": [)") +
                                      R"({"file": ")" + file + R"(", "backdrop": ["sky"]}]})");
    std::string error;
    EXPECT_FALSE(BuiltinFolder::Make(work.path() / "src", work.path() / "out", error));
    EXPECT_NE(error.find("inside the folder"), std::string::npos) << error;
  }
  // "../escape.png" taken from the "out" folder would land exactly here, beside it.
  EXPECT_FALSE(fs::exists(work.path() / "escape.png"));
}

}  // namespace
