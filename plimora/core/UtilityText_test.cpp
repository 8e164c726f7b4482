/*
 * Checks the text, number and scene-object helpers of Utility, mostly by running tables of inputs
 * and expected results through a loop. The text and number checks only pass values in and compare
 * what comes back, while the last test works on a renderer, materials and a texture. Sorting is
 * tested through OrderByAlphaNumeric, so the effect of digit padding shows on whole lists and not
 * on single keys.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "plimora/core/UtilityTesting.h"

namespace Plimora {
namespace {

TEST_F(UtilityTest, PasswordRuleNeedsLengthClassesAndNoRunOfThree) {
  struct Case {
    const char* password;
    bool matched;
  };
  // Length is counted in UTF-16 units and not in bytes: "비밀번호1357" takes 16 bytes of UTF-8 but
  // counts as 8, too short for two classes.
  const Case cases[] = {
      {"ab1!xy7#", true},            // eight characters, all three classes
      {"ab1!xy7", false},            // seven
      {"ab13xy79", false},           // letters and digits only, eight
      {"ab13xy79qz", true},          // ... ten
      {"aa11!!bb", true},            // pairs are fine
      {"xaaa1!zq", false},           // three equal
      {"q1!abcxz", false},           // consecutive up
      {"zq!x1cba", false},           // consecutive down
      {"qz!x9321", false},           // digits down, at the end
      {"123qz!xw", false},           // digits up, at the start
      {"ace1!gik", true},            // steps of two are not a run
      {"비밀번호1357", false},       // Korean counts as symbol: two classes, eight characters
      {"비밀번호다섯여섯12", true},  // ... ten characters
      {"abqd 1357", false},          // a space is no symbol: two classes, nine characters
      {"ab 1 3 xqz", true},          // ... but adds length: ten
      {"ab  cd 1234", false},        // "234"
      {"ab  cd 1357", true},         // two classes, eleven with the spaces
      {"", false},
  };
  for (const Case& c : cases) {
    // The rows share one check, so the trace is what names the failing password in the output.
    SCOPED_TRACE(c.password);
    EXPECT_EQ(Utility::IsPasswordRuleMatched(c.password), c.matched);
  }
}

TEST_F(UtilityTest, OnlyElevenDigitsOrStarsStartingWith010MaskAs344Groups) {
  struct Case {
    const char* input;
    bool phone;
    const char* masked;
  };
  // Text that is no phone number must come back unchanged, so the last column repeats the first in
  // those rows. In the masked rows the dashes split the eleven characters into groups of 3, 4 and
  // 4.
  const Case cases[] = {
      {"01012345678", true, "010-12**-*678"},    {"010123**678", true, "010-12**-*678"},  // already masked still counts
      {"0101234567", false, "0101234567"},                                                // ten digits
      {"01112345678", false, "01112345678"},                                              // not 010
      {"010-1234-5678", false, "010-1234-5678"}, {"0101234567a", false, "0101234567a"},  {"", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Utility::IsPhoneNumber(c.input), c.phone);
    EXPECT_EQ(Utility::ConvertToPhoneNumHideFormat(c.input), c.masked);
  }
  EXPECT_EQ(Utility::FilterNumbers("010-12 34/5678x"), "01012345678");
}

TEST_F(UtilityTest, NaturalSortPadsEveryDigitRunToTheLongest) {
  // The longest run has two digits, so "a9" compares as "a09" and lands before "a10"; plain text
  // order would put "a10" first.
  const std::vector<std::string> names = {"a10", "a9", "b1", "a1"};
  EXPECT_EQ(Utility::OrderByAlphaNumeric(names, [](const std::string& s) { return s; }),
            (std::vector<std::string>{"a1", "a9", "a10", "b1"}));

  struct Item {
    std::string key;
    int id;
  };
  // Several runs per key; "x01" and "x1" pad to the same key and keep their order.
  const std::vector<Item> items = {{"f2p10", 0}, {"x1", 1}, {"f2p9", 2}, {"f10p1", 3}, {"x01", 4}, {"", 5}};
  // In input order the padded keys are "f02p10", "x01", "f02p09", "f10p01", "x01" and "". The
  // empty key sorts first, and ids 1 and 4 tie, so their order shows that the sort is stable.
  std::vector<int> ids;
  // The key is given as a member pointer here and as a lambda above; both forms have to keep
  // working.
  for (const Item& item : Utility::OrderByAlphaNumeric(items, &Item::key)) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<int>{5, 2, 0, 3, 1, 4}));

  const std::vector<std::string> words = {"b", "a", "c"};  // no digits at all: plain order
  EXPECT_EQ(Utility::OrderByAlphaNumeric(words, [](const std::string& s) { return s; }),
            (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(UtilityTest, ClosestNumberToTheFirstTwoDecimals) {
  struct Case {
    float target;
    std::vector<int> numbers;
    int closest;
  };
  // 7.0 has no decimals, so its target is 0 and 3 beats 5. 12.5 gives 50, and an empty list gives
  // 0 whatever the target.
  const Case cases[] = {
      {3.456f, {10, 40, 50}, 40},                         // 45: 5 from both, the earlier wins
      {3.456f, {50, 40, 10}, 50}, {-2.25f, {0, 30}, 30},  // the sign is dropped
      {7.0f, {5, 3}, 3},          {0.99f, {}, 0},        {12.5f, {50}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(Utility::FindClosestNumber(c.target, c.numbers), c.closest);
  }
}

TEST_F(UtilityTest, PaddingCountsWideCharactersTwice) {
  // Four syllables of width 2 make 8, which leaves two spaces up to 10.
  EXPECT_EQ(Utility::PadRightExtension("가나다라", 10), "가나다라  ");
  EXPECT_EQ(Utility::PadRightExtension("abc", 10), "abc       ");
  // 1 + 2 meets the limit of 3 exactly, so nothing is added.
  EXPECT_EQ(Utility::PadRightExtension("a가", 3), "a가");
  EXPECT_EQ(Utility::PadRightExtension("abcdef", 3), "abcdef");
}

TEST_F(UtilityTest, MemoValuesSplitIntoPositionAndRotation) {
  struct Case {
    const char* value;
    const char* pos;
    const char* euler;
  };
  // "4.2" has one decimal, so both calls fall back to "0", while "4.25" has a full position and an
  // empty rotation. The values are cut as text, so the last zero of "-3.0590" is kept.
  const Case cases[] = {{"12.34567", "12.34", "567"},
                        {"-3.0590", "-3.05", "90"},
                        {"4.25", "4.25", ""},
                        {"4.2", "0", "0"},
                        {"42", "0", "0"},
                        {"", "0", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Utility::GetMemoPos(c.value), c.pos);
    EXPECT_EQ(Utility::GetMemoEuler(c.value), c.euler);
  }
}

TEST_F(UtilityTest, SnapTruncatesTowardZero) {
  // 0.37 / 0.25 is 1.48, which is cut to one step. For z, -1.48 becomes -1, where rounding down
  // would give -2 and -0.5. The true argument passes y through as it is.
  const Engine::Vector3 flat = Utility::ConvertToSnapVector3({0.37f, 1.2f, -0.37f}, 0.25f, true);
  EXPECT_FLOAT_EQ(flat.x, 0.25f);
  EXPECT_FLOAT_EQ(flat.y, 1.2f);
  EXPECT_FLOAT_EQ(flat.z, -0.25f);
  // With y included, 1.2 / 0.25 is 4.8, cut to four steps of 0.25.
  EXPECT_FLOAT_EQ(Utility::ConvertToSnapVector3({0.37f, 1.2f, -0.37f}, 0.25f, false).y, 1.0f);
  EXPECT_DOUBLE_EQ(Utility::ConvertBytesToMegabytes(3 * 1024 * 1024 + 512 * 1024), 3.5);
  EXPECT_EQ(Utility::GetBlueprintName("Blueprints/Furniture/Sofa_01"), "Sofa_01");
  EXPECT_EQ(Utility::GetBlueprintName("Sofa_01"), "Sofa_01");
}

TEST_F(UtilityTest, OneMaterialFillsEverySlotAndATextureBecomesACentredSprite) {
  auto* renderer = Engine::GameObject::Create("sofa")->AddComponent<Engine::MeshRenderer>();
  auto old = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
  // The null entry is a slot too, so the call has to fill three places.
  renderer->SetSharedMaterials({old, old, nullptr});
  auto highlight = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
  Utility::ChangeToMaterial(renderer, highlight);
  // Shared pointers compare by address, so this proves that the slots hold the very same material
  // and not an equal copy.
  EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Engine::Material>>(3, highlight)));

  auto sprite = Utility::ConvertTexture2DToSprite(std::make_shared<Engine::Texture2D>(64, 32));
  // An ASSERT stops the test here, because the lines below dereference the sprite.
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect().width, 64);
  EXPECT_EQ(sprite->rect().height, 32);
  EXPECT_EQ(sprite->pivot().x, 32);  // in pixels: the centre
  EXPECT_EQ(sprite->pivot().y, 16);
  EXPECT_EQ(Utility::ConvertTexture2DToSprite(nullptr), nullptr);
}

}  // namespace
}  // namespace Plimora
