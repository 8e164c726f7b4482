/*
 * Measures, wraps, parses and fits the text of one plain label under a 1000 by 800 canvas. The
 * fixture builds that label anew for each test, but a table's rows share it, so a row sets
 * whatever its result depends on. Expected numbers follow from the font size: a narrow character
 * is half of it wide, a wide one all of it.
 */
#include "engine/ui/TextGraphic.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

class TextGraphicTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order: the engine exists before any object is made, rt needs
  // canvas, and text needs rt.
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* rt = UITestScene::MakeRect("Label", canvas->transform(), {0, 100});
  Text* text = rt->gameObject()->AddComponent<Text>();
};

// Font size 20: a narrow character is 10 wide, a wide one 20; a line is 20 high.
TEST_F(TextGraphicTest, PreferredSizesFromTheFixedAdvanceFont) {
  text->SetFontSize(20);
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  struct Case {
    const char* text;
    float lineSpacing;
    bool richText;
    float width, height;
  } cases[] = {
      {"abc", 1, true, 30, 20},
      {"안녕", 1, true, 40, 20},
      {"<b>안녕</b> hi", 1, true, 70, 20},
      {"<b>안녕</b> hi", 1, false, 140, 20},  // tags measured as characters
      {"ab\ncdef", 1, true, 40, 40},
      {"a\nb", 1.5f, true, 10, 60},
      {"<size=40>A</size>b", 1, true, 30, 40},  // the line is as high as its largest character
      {"end\n", 1, true, 30, 40},
      {"", 1, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without these calls the 1.5 spacing or the disabled rich text of one row would leak into the
    // next.
    text->SetLineSpacing(c.lineSpacing);
    text->SetSupportRichText(c.richText);
    text->SetText(c.text);
    EXPECT_EQ(text->preferredWidth(), c.width);
    EXPECT_EQ(text->preferredHeight(), c.height);
  }
}

TEST_F(TextGraphicTest, WrapsAtItsWidth) {
  text->SetFontSize(20);
  struct Case {
    const char* text;
    float width;
    int lines;
    float firstLineWidth;
  } cases[] = {
      {"hello world", 50, 2, 50},  // the space hangs over the edge and does not count
      {"abcdefgh", 30, 3, 30},     // a word too long for a line is cut
      {"가나다라", 50, 2, 40},     // wide characters break anywhere
      {"ab 가나", 45, 2, 20},
      {"hello world", 500, 1, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rt->SetSizeDelta({c.width, 100});
    text->SetText(c.text);
    // For the fourth row, "ab" and the space take 30 and the next wide character would make 50,
    // over 45, so the first line is "ab", 20 wide.
    const auto lines = text->Lines();
    // An assertion, because lines[0] must not be read from an empty list.
    ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
    EXPECT_EQ(lines[0].width, c.firstLineWidth);
    EXPECT_EQ(text->preferredHeight(), 20.0f * c.lines);
  }
}

TEST_F(TextGraphicTest, LabelKindsDifferInTheirTagRules) {
  auto* rich = UITestScene::MakeRect("Rich", canvas->transform(), {100, 100})->gameObject()->AddComponent<RichTextLabel>();
  rich->SetText("<b>bold to the end");
  text->SetText("<b>bold to the end");
  // With no closing tag, the rich label still takes the opening tag as markup, while the plain one
  // keeps it as text.
  EXPECT_EQ(rich->GetParsedText(), "bold to the end");
  EXPECT_EQ(text->GetParsedText(), "<b>bold to the end");
  EXPECT_EQ(canvas->GetComponentInChildren<Text>(), text) << "a rich label is not a plain one";
}

TEST_F(TextGraphicTest, FitterFollowsTheTextFromTheNextRebuild) {
  // At size 10 a narrow character is 5 wide: "abcd" fits to 20 by 10, and the later text, with 8
  // characters in its longer line, to 40 by 20.
  text->SetFontSize(10);
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  auto* fit = rt->gameObject()->AddComponent<ContentSizeFitter>();
  fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  text->SetText("abcd");
  engine.Frames(1);
  EXPECT_EQ(rt->rect().size(), Vector2(20, 10));
  text->SetText("abcd\nabcdefgh");
  EXPECT_EQ(rt->rect().size(), Vector2(20, 10)) << "the rebuild waits for the frame";
  engine.Frames(1);
  EXPECT_EQ(rt->rect().size(), Vector2(40, 20));
}

}  // namespace
}  // namespace Engine
