// Labels measured and laid out with the installed font, checked against HarfBuzz itself.
#include <hb.h>

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/TestEngine.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextSettings.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
namespace {

// The advances HarfBuzz gives a whole single-script text in one face of the font, summed.
float HarfBuzzWidth(const Font& font, const char* text, float size, bool bold) {
  const Font::Files& f = font.files();
  hb_blob_t* blob = hb_blob_create_from_file((bold ? f.bold : f.regular).c_str());
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(bold ? f.boldIndex : f.regularIndex));
  hb_font_t* hb = hb_font_create(face);
  // Positions come back in the units of this scale, here 1/64 of a unit: size 20 gives 1280, and
  // an advance of 640 means 10.
  const int scale = static_cast<int>(std::lround(size * 64));
  hb_font_set_scale(hb, scale, scale);
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf8(buf, text, -1, 0, -1);
  // Script and direction are guessed once for the whole buffer, which is why mixed texts must be
  // measured in pieces and summed.
  hb_buffer_guess_segment_properties(buf);
  hb_shape(hb, buf, nullptr, 0);
  unsigned n = 0;
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
  float width = 0;
  for (unsigned i = 0; i < n; ++i) width += pos[i].x_advance / 64.0f;
  // The positions belong to the buffer, so it is released only after they have been summed.
  hb_buffer_destroy(buf);
  hb_font_destroy(hb);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return width;
}

class TextGraphicFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before any label is made; without the font, LayoutAt would measure with FontModel and
    // the comparisons with HarfBuzz would fail.
    TextSettings::SetUseFont(true);
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to dereference a
    // null font.
    ASSERT_NE(Font::Default(), nullptr) << Font::DefaultProblem();
    font = Font::Default().get();
  }
  Text* Label(Vector2 size, const char* content, int fontSize = 20) {
    auto* label = UITestScene::MakeRect("Label", canvas->transform(), size)->gameObject()->AddComponent<Text>();
    label->SetFontSize(fontSize);
    label->SetText(content);
    return label;
  }

  // Members are built in declaration order, so the engine exists before the canvas is made in it.
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  const Font* font = nullptr;
};

TEST_F(TextGraphicFontTest, PreferredSizesAreTheFontsAdvancesAndLineHeight) {
  struct Case {
    const char* text;
    FontStyle style;
    // What FontModel would give at size 20, with 10 for a narrow character and 20 for a wide one:
    // eight syllables and a space make 170. The measured width must differ from it by more than 1,
    // which shows that the font was really used.
    float fontModelWidth;
  } cases[] = {
      {"Hello, world", FontStyle::Normal, 120},
      {"안녕하세요 여러분", FontStyle::Normal, 170},
      {"Hello, world", FontStyle::Bold, 120},
      {"반갑습니다", FontStyle::BoldAndItalic, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A rect of zero width turns wrapping off, so each text stays on one line and its preferred
    // height is a single line height.
    Text* label = Label({0, 0}, c.text);
    label->SetFontStyle(c.style);
    const bool bold = c.style == FontStyle::Bold || c.style == FontStyle::BoldAndItalic;
    EXPECT_NEAR(label->preferredWidth(), HarfBuzzWidth(*font, c.text, 20, bold), 1e-3);
    EXPECT_GT(std::abs(label->preferredWidth() - c.fontModelWidth), 1.0f);
    EXPECT_NEAR(label->preferredHeight(), font->LineHeight(20, bold), 1e-4);
    EXPECT_GT(font->LineHeight(20, bold), font->Ascent(20, bold));
  }
}

TEST_F(TextGraphicFontTest, BoldFaceIsWiderThanTheRegularOne) {
  Text* regular = Label({0, 0}, "Bold words");
  Text* bold = Label({0, 0}, "Bold words");
  bold->SetFontStyle(FontStyle::Bold);
  Text* tagged = Label({0, 0}, "<b>Bold</b> words");
  EXPECT_GT(bold->preferredWidth(), regular->preferredWidth() + 1);
  // Only four letters are bold here, hence the smaller margin than for the wholly bold label.
  EXPECT_GT(tagged->preferredWidth(), regular->preferredWidth() + 0.5f);
  EXPECT_LT(tagged->preferredWidth(), bold->preferredWidth());
  EXPECT_NEAR(tagged->preferredWidth(),
              HarfBuzzWidth(*font, "Bold", 20, true) + HarfBuzzWidth(*font, " words", 20, false), 1e-3);
}

TEST_F(TextGraphicFontTest, WrapsAtSpacesAndBetweenSyllables) {
  const float hello = HarfBuzzWidth(*font, "hello", 20, false);
  const float syllable = HarfBuzzWidth(*font, "가", 20, false);
  // Two words plus their space exceed twice the word's width, so each word gets its own line. At
  // 2.5 syllables two fit, and six syllables make three lines. In the mixed text one syllable
  // still fits after the word and its space, leaving two for the second line.
  struct Case {
    const char* text;
    float width;
    int lines;
    float firstLineWidth;
  } cases[] = {
      {"hello hello hello", hello * 2, 3, hello},  // the space that would pass the edge breaks
      {"가나다라마바", syllable * 2.5f, 3, syllable * 2},
      {"hello 가나다", hello + syllable * 1.5f, 2, hello + HarfBuzzWidth(*font, " 가", 20, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* label = Label({c.width, 100}, c.text);
    const auto lines = label->Lines();
    // Fatal on purpose, because the first line is read next and an empty result would be indexed
    // out of bounds.
    ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
    EXPECT_NEAR(lines[0].width, c.firstLineWidth, 1e-3);
    EXPECT_NEAR(label->preferredHeight(), font->LineHeight(20, false) * c.lines, 1e-3);
  }
}

TEST_F(TextGraphicFontTest, RichTextSizesMeasureEachRunAtItsSize) {
  Text* label = Label({0, 0}, "<size=40>Big</size>small");
  EXPECT_NEAR(label->preferredWidth(), HarfBuzzWidth(*font, "Big", 40, false) + HarfBuzzWidth(*font, "small", 20, false),
              1e-3);
  // Runs sharing a line take the height of the tallest, here the one at 40; after the newline
  // below, each line has its own height and the two add up.
  EXPECT_NEAR(label->preferredHeight(), font->LineHeight(40, false), 1e-4);
  label->SetText("<size=40>Big</size>\nsmall");
  EXPECT_NEAR(label->preferredHeight(), font->LineHeight(40, false) + font->LineHeight(20, false), 1e-4);
}

// Best fit with the text on one line: the largest size whose width and line height fit the box.
TEST_F(TextGraphicFontTest, BestFitTakesTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    Vector2 box;
  } cases[] = {
      {"Hello world", {400, 30}},                          // the height decides
      {"Hello world, hello world, hello", {200, 100}},     // the width decides
      {"안녕하세요 반갑습니다", {20, 5}},                  // nothing fits: the smallest size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* label = Label(c.box, c.text, 14);
    // Without wrapping the width limit applies to the whole text, which lets the expected size be
    // worked out from one HarfBuzz width.
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(10);
    label->SetResizeTextMaxSize(60);
    // A plain scan of every size checks the binary search: the last size that fits wins, and 10
    // remains when none does.
    int expected = 10;
    for (int s = 10; s <= 60; ++s)
      if (HarfBuzzWidth(*font, c.text, s, false) <= c.box.x && font->LineHeight(s, false) <= c.box.y) expected = s;
    EXPECT_EQ(label->fontSizeUsedForBestFit(), expected);
    EXPECT_EQ(label->fontSize(), 14) << "the set size stays";
  }
}

TEST_F(TextGraphicFontTest, GlyphQuadsShowInkedCoverageFromTheAtlas) {
  Text* label = Label({300, 100}, "안녕 <color=#FF0000>Hi</color>");
  const std::vector<GlyphQuad> quads = label->GlyphQuads();
  // Five characters are shown, two syllables, a space and two letters. The count is fatal because
  // the loop below relies on which quad belongs to which character.
  ASSERT_EQ(quads.size(), 4u) << "the space has no ink";
  const GlyphAtlas& atlas = font->atlas();
  const Rect rect = label->rectTransform()->rect();
  for (std::size_t i = 0; i < quads.size(); ++i) {
    SCOPED_TRACE(i);
    const GlyphQuad& q = quads[i];
    EXPECT_GE(q.rect.x, rect.x);
    EXPECT_LE(q.rect.yMax(), rect.yMax());
    EXPECT_GT(q.rect.width, 1);
    if (i > 0) {
      EXPECT_GT(q.rect.x, quads[i - 1].rect.x);
    }
    int inked = 0;
    // Texture coordinates are fractions of the atlas, so multiplying by its size gives back the
    // pixels of the glyph's bitmap, where enough strongly covered ones must be found.
    const int x0 = static_cast<int>(q.uv.x * atlas.width()), y0 = static_cast<int>(q.uv.y * atlas.height());
    for (int y = y0; y < y0 + static_cast<int>(q.uv.height * atlas.height()); ++y)
      for (int x = x0; x < x0 + static_cast<int>(q.uv.width * atlas.width()); ++x)
        inked += atlas.pixels()[static_cast<std::size_t>(y) * atlas.width() + x] > 128;
    EXPECT_GT(inked, 10);
    // The first two quads are the syllables outside the tag and take the label's colour; the other
    // two are red from the tag.
    EXPECT_EQ(q.color, i < 2 ? label->color() : Color(1, 0, 0, 1));
  }
}

TEST_F(TextGraphicFontTest, SteadyFramesAndRepeatedTextsReshapeNothing) {
  auto* list = UITestScene::MakeRect("List", canvas->transform(), {300, 700});
  list->gameObject()->AddComponent<VerticalLayoutGroup>();
  list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<Text*> labels;
  for (int i = 0; i < 20; ++i) {
    auto* label = UITestScene::MakeRect("Row", list, {300, 20})->gameObject()->AddComponent<Text>();
    label->SetText(i % 2 ? "안녕하세요 친구들, 오늘도 좋은 하루" : "Hello friends, have a good day");
    labels.push_back(label);
  }
  engine.Frames(1);
  // Taken after the first frame has laid out all rows, so whatever is shaped later shows up as a
  // difference.
  const long shaped = TextShaper::TEST_ShapedRuns();
  EXPECT_GT(list->rect().height, 0);
  for (int frame = 0; frame < 3; ++frame) {
    engine.Frames(1);
    for (Text* label : labels) EXPECT_FALSE(label->GlyphQuads().empty());
  }
  // The first row switches to a text the second already uses, and the narrower list changes the
  // wrap width. Both rebuild layouts, but from runs that were shaped before.
  labels[0]->SetText(labels[1]->text());
  list->SetSizeDelta({250, 700});
  engine.Frames(2);
  EXPECT_EQ(TextShaper::TEST_ShapedRuns(), shaped) << "same runs at new widths are not shaped again";
  // A text not seen before must raise the counter, which proves that the equality above didn't
  // hold merely because the counter stands still.
  labels[0]->SetText("Something new");
  engine.Frames(1);
  EXPECT_GT(TextShaper::TEST_ShapedRuns(), shaped);
}

}  // namespace
}  // namespace Engine
