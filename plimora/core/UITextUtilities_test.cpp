/*
 * Runs the tag and link checks on plain strings and the hit test on a real label in a test scene.
 * The fixture's label has a font-free layout with fixed widths, so a test can turn a column and
 * row into a screen point and compare the word found there. The last two tests change the size
 * runs, the alignment and then the font, which moves the characters away from that simple grid.
 */
#include "plimora/core/UITextUtilities.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"

namespace Plimora {
namespace {

// A 400 x 100 label centred on a 1000 x 800 screen: its local origin is the screen point (500, 400).
class UITextUtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1000, 800);
    Engine::RectTransform* rect = Engine::UITestScene::MakeRect("label", canvas->transform(), {400, 100});
    label = rect->gameObject()->AddComponent<Engine::Text>();
    label->SetFontSize(20);  // a half-width character is 10 wide, a line 20 high
  }
  // The label spans -200 to 200 and -50 to 50 in local units, and its first line runs from 50 down
  // to 30. At(8, 0) below is therefore local (-117, 40), screen (383, 440): 3 units into the ninth
  // character, at the middle of the line's height.
  static Engine::Vector2 Screen(float localX, float localY) { return {500 + localX, 400 + localY}; }
  // In the left half of character `column` of line `row` of the upper-left aligned label.
  static Engine::Vector2 At(int column, int row) { return Screen(-200 + column * 10 + 3, 40 - row * 20); }

  Engine::TestEngine engine;
  Engine::Text* label = nullptr;
};

TEST_F(UITextUtilitiesTest, TagsAndSpacesAreRemovedThenTrimmed) {
  EXPECT_EQ(UITextUtilities::RemoveHtmlLikeTags("<color=#FF0000>www.example.com</color>"), "www.example.com");
  // Removing tags and spaces leaves "\nabc\n", and the trim then takes the line feeds at both
  // ends.
  EXPECT_EQ(UITextUtilities::RemoveHtmlLikeTags("\n <b>a b</b> c\n"), "abc");
  EXPECT_EQ(UITextUtilities::RemoveHtmlLikeTags("1 < 2\nand 3 > 2"), "1<2\nand3>2");  // no tag across lines
}

TEST_F(UITextUtilitiesTest, LinksAreFoundAtTheStartOrAfterALineFeed) {
  struct Case {
    const char* text;
    bool link;
  };
  // The line feed after the Korean word survives the cleaning, so the address behind it still
  // counts as a start. A bare host or a mailto address has none of the prefixes that are looked
  // for.
  const Case cases[] = {{"www.plimora.example", true},
                        {"<u>WWW.PLIMORA.EXAMPLE</u>", true},
                        {"ftp.files.example/a", true},
                        {"https://plimora.example/qna", true},
                        {"HTTP://plimora.example", true},
                        {"안내\nhttps://plimora.example", true},
                        {"see https://plimora.example", false},  // spaces go first, so it is inside a word
                        {"plimora.example", false},
                        {"mailto:someone@plimora.example", false},
                        {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UITextUtilities::hasLinkText(c.text), c.link);
  }
}

TEST_F(UITextUtilitiesTest, OnlyWholeHttpsLinksMayOpen) {
  struct Case {
    const char* word;
    const char* opened;  // null: refused
  };
  // The two accepted words show that tags are dropped and letter case is kept. The refused ones
  // fail on the scheme, on a host that is empty or holds "@", or on a quote or line feed inside
  // the address.
  const Case cases[] = {{"<u>https://plimora.example/qna?id=3</u>", "https://plimora.example/qna?id=3"},
                        {"HTTPS://plimora.example", "HTTPS://plimora.example"},
                        {"http://plimora.example", nullptr},
                        {"www.plimora.example", nullptr},
                        {"javascript:alert(1)", nullptr},
                        {"file:///etc/passwd", nullptr},
                        {"https://", nullptr},
                        {"https:///path", nullptr},
                        {"https://bank.example@evil.example/", nullptr},
                        {"https://plimora.example/\"onclick", nullptr},
                        {"https://plimora.example/a\nb", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::optional<std::string> link = UITextUtilities::ToOpenableLink(c.word);
    if (c.opened) {
      // Ends the test before an empty optional is read on the next line.
      ASSERT_TRUE(link.has_value());
      EXPECT_EQ(*link, c.opened);
    } else {
      EXPECT_FALSE(link.has_value());
    }
  }
}

TEST_F(UITextUtilitiesTest, WordAroundACharacterStopsAtSpacesAndLineBreaks) {
  struct Case {
    const char* text;
    int index;
    const char* word;
  };
  // The Korean case shows that indexes count code points: index 4 is the second syllable after the
  // space, whereas byte 4 would fall inside the second syllable of the text. Its "\r" is dropped
  // from the result.
  const Case cases[] = {{"see www.plimora.example now", 8, " www.plimora.example"},  // the space before is kept
                        {"see www.plimora.example now", 0, "see"},
                        {"see www.plimora.example now", 3, ""},  // on a space
                        {"first\nhttps://a.example/x y", 9, "https://a.example/x"},
                        {"안녕 링크\r\n둘", 4, " 링크"},
                        {"abc", 3, ""},  // past the end
                        {"abc", -1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UITextUtilities::GetWordFromCharIndex(c.text, c.index), c.word);
  }
}

TEST_F(UITextUtilitiesTest, TheWordUnderAPointIsFoundOnItsLine) {
  // The first line holds characters 0 to 26 and its line break is 27; the second holds 28 to 36,
  // which makes 37 in all. The expected indexes at the end of this test follow from these counts.
  label->SetText("see www.plimora.example now\nnext line");
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, At(8, 0)), " www.plimora.example");
  EXPECT_EQ(UITextUtilities::RemoveHtmlLikeTags(UITextUtilities::FindIntersectingWord(label, At(8, 0))),
            "www.plimora.example");
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, At(1, 0)), "see");
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, At(3, 0)), "");  // the space
  // Column 6 of the second line is character 28 + 6 = 34, the "i" of "line".
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, At(6, 1)), " line");
  // The height 60 lies above the label's own top edge at 50, so a point outside the rectangle
  // still gets an answer.
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, Screen(-195, 60)), "see");  // above: the first character
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, Screen(-195, -45)), "");    // below: past the end
  // Right of a line's end: the character ending it, here its line break.
  EXPECT_EQ(UITextUtilities::GetCharacterIndexFromPosition(label, {150, 40}), 27);
  // The second line ends at x = -110 and no line follows it, so the result is the character count.
  EXPECT_EQ(UITextUtilities::GetCharacterIndexFromPosition(label, {150, 20}), 37);
}

TEST_F(UITextUtilitiesTest, SizedRunsAndAlignmentMoveTheCharacters) {
  label->SetText("<size=40>AB</size> cd");  // A and B 20 wide, the line 40 high
  // A and B take 40 units and the space 10, so offset 53 is 3 units into "c". If each character
  // were 10 wide, the text would end at 50 and the point would hit nothing.
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, Screen(-200 + 53, 30)), " cd");
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, Screen(-200 + 25, 30)), "AB");
  label->SetText("ab cd");
  label->SetAlignment(Engine::TextAnchor::MiddleRight);  // 50 wide, flush right, centred vertically
  // The line starts at 200 - 50 = 150, so x = 183 is offset 33, in the left half of "c". It runs
  // from 10 down to -10, which puts y = 0 on it.
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, Screen(200 - 17, 0)), " cd");
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, Screen(200 - 47, 0)), "ab");
}

TEST_F(UITextUtilitiesTest, WithTheFontTheCharactersStandWhereTheFontPutsThem) {
  Engine::TextSettings::SetUseFont(true);
  ASSERT_TRUE(Engine::TextSettings::ActiveFont()) << "no installed font";
  Engine::RectTransform* probeRect = Engine::UITestScene::MakeRect("probe", label->transform()->parent(), {400, 100});
  auto* probe = probeRect->gameObject()->AddComponent<Engine::Text>();
  probe->SetFontSize(20);
  // Ends with the first W of the text tested below, so its preferred width tells where that W ends
  // in the font.
  probe->SetText("iiiiiiiiii W");
  // Just inside the first W by the font, where the font-free model, 10 wide for each, is still at an i.
  const float x = probe->preferredWidth() - 3;
  // In the font-free model the ten i's fill 0 to 100, so a point below 100 cannot give the W word
  // there. Without this check the test could pass even if the font's advances were ignored.
  ASSERT_LT(x, 100) << "the font's i is not narrow enough for this label";
  label->SetText("iiiiiiiiii WWWWWWWWWW");
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, Screen(-200 + x, 40)), " WWWWWWWWWW");
  EXPECT_EQ(UITextUtilities::FindIntersectingWord(label, Screen(-200 + 3, 40)), "iiiiiiiiii");
}

}  // namespace
}  // namespace Plimora
