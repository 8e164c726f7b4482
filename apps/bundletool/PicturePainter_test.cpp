/*
 * Paints small pictures and checks single pixels, then checks that bad entries give null and a
 * message naming the fault. Both tests start from the same palette and figures. The colours
 * compared exactly are at pixels where shape coverage is 0 or 1, so edge smoothing does not
 * disturb them.
 */
#include "PicturePainter.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"

namespace {

PictureTable SmallPictureTable() {
  PictureTable table;
  table.palette = {{"sky", "#0000FF"}, {"ground", "#00FF00"}, {"red", "#FF0000"}, {"clear", "#00000000"}};
  // "dot" asks for the role "face", which is no palette name, so a picture must map it; "bar"
  // names "red" directly.
  table.figures["dot"] = {{"ellipse", {0.5f, 0.5f, 0.25f, 0.25f}, "face", 1}};
  table.figures["bar"] = {{"rect", {0.0f, 0.0f, 1.0f, 0.25f}, "red", 1}};
  return table;
}

TEST(PicturePainter, ShapesTakeTheirMappedColoursOverAGradientBackdrop) {
  Engine::TestEngine engine;
  const PictureTable table = SmallPictureTable();
  std::string error;
  const PictureSpec dot{"a.png", 64, 64, {"sky", "ground"}, true, "dot", {{"face", "red"}}};
  auto painted = PicturePainter::Paint(table, dot, error);
  ASSERT_NE(painted, nullptr) << error;
  EXPECT_EQ(painted->GetPixel(32, 32), Engine::Color(1, 0, 0, 1));
  // Round: clear in the corners; the backdrop runs from the top colour to the bottom one.
  EXPECT_EQ(painted->GetPixel(0, 0).a, 0.0f);
  // Row 60 of 64 has its centre at 60.5, so blue is about 0.945. The dot has a radius of 16 pixels
  // and ends at 48, below this point.
  EXPECT_GT(painted->GetPixel(32, 60).b, 0.8f);
  EXPECT_GT(painted->GetPixel(32, 3).g, 0.8f);

  const PictureSpec bar{"b.png", 40, 20, {"sky"}, false, "bar", {}};
  painted = PicturePainter::Paint(table, bar, error);
  ASSERT_NE(painted, nullptr) << error;
  EXPECT_EQ(painted->width(), 40);
  EXPECT_EQ(painted->GetPixel(0, 0), Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(painted->GetPixel(39, 19), Engine::Color(0, 0, 1, 1));

  // On a clear backdrop a shape is painted as it is, and the rest stays clear.
  const PictureSpec overClear{"c.png", 32, 32, {"clear"}, false, "dot", {{"face", "red"}}};
  painted = PicturePainter::Paint(table, overClear, error);
  ASSERT_NE(painted, nullptr) << error;
  // Over divides by the resulting alpha, so the clear black below does not darken the red.
  EXPECT_EQ(painted->GetPixel(16, 16), Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(painted->GetPixel(1, 1).a, 0.0f);
}

TEST(PicturePainter, RefusesWhatItCannotPaintAndSaysWhy) {
  Engine::TestEngine engine;
  PictureTable table = SmallPictureTable();
  table.figures["odd"] = {{"star", {0.5f, 0.5f, 0.1f, 0.1f}, "red", 1}};
  table.figures["short"] = {{"ellipse", {0.5f, 0.5f}, "red", 1}};
  // Each picture has one fault, and why is a part of the message it must give. With no mapping,
  // "face" is looked up as a palette name and fails.
  const struct {
    PictureSpec picture;
    const char* why;
  } cases[] = {
      {{"f.png", 64, 64, {"sky"}, false, "ghost", {}}, "no figure 'ghost'"},
      {{"f.png", 64, 64, {"sky"}, false, "dot", {}}, "no colour 'face'"},
      {{"f.png", 64, 64, {"dusk"}, false, "", {}}, "no colour 'dusk'"},
      {{"f.png", 64, 64, {}, false, "", {}}, "one colour or two"},
      {{"f.png", 0, 64, {"sky"}, false, "", {}}, "pixels a side"},
      {{"f.png", 64, 64, {"sky"}, false, "odd", {}}, "no shape kind 'star'"},
      {{"f.png", 64, 64, {"sky"}, false, "short", {}}, "four numbers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Fresh for each case, so a message left by an earlier one cannot match.
    std::string error;
    EXPECT_EQ(PicturePainter::Paint(table, c.picture, error), nullptr);
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

}  // namespace
