/*
 * Checks the automatic emoji rules against a small mapping table. Scripted draws replace chance in
 * the rule cases, so each one fixes the exact animation, items, emotion and background. The other
 * tests cover how the entity groups are filled and which sign of a text wins.
 */
#include "plimora/photo/emoji/GlimmetAutoEmoji.h"

#include <gtest/gtest.h>

#include "plimora/photo/emoji/GlimmetEmojiTesting.h"

namespace Plimora {
namespace {

using Strings = std::vector<std::string>;
// Surprise has no constant here; the cases write it as 4.
constexpr int kIdle = 0, kHappy = 1, kSad = 2, kAngry = 3;

// One run of Mapping: its three inputs and the draws it consumes, then the expected result.
// emotionAfter may differ from emotionIndex, because signs in the text can change it.
struct AutoCase {
  const char* name;
  std::string_view message;
  std::string_view text;
  int emotionIndex;
  std::vector<int> draws;  // in the order the rules draw
  std::string animationID;
  Strings items;
  int emotionAfter;
  std::string background;
};

// To work out draws for a new case, follow the rules step by step. A choice from a one-entry list
// takes no draw, as Pick returns the entry directly. In "rice eaten, angry" the only noun costs
// nothing, 0 picks the animation "eat" and 1 gives the background "Angry_01". In "neutral crying"
// 3 gives "Sad_03" and 1 gives "Sad_01".
TEST(GlimmetAutoEmojiTest, FollowsTheRulesForEachMixOfEntitiesAndEmotion) {
  const MappingTable table = EmojiTesting::SmallTable();
  const AutoCase cases[] = {
      // Without entities: a fixed noun gives its animation whatever the emotion.
      {"rice eaten, angry", "no braces", "밥 먹자", kAngry, {0, 1}, "Food/eat",
       {"AVATAR_NOUN_YES_FOOD/공기밥0-R@Hand_R+"}, kAngry, "Angry_01"},
      {"rice held in both hands", "", "밥 먹자", kIdle, {1, 2}, "Object/hold",
       {"AVATAR_NOUN_YES_FOOD/공기밥1-L@Hand_L+", "AVATAR_NOUN_YES_FOOD/공기밥1-R@Hand_R+"}, kIdle, "Idle_02"},
      {"whole words only", "", "밥을 먹자", kIdle, {2}, "Idle", {}, kIdle, "Idle_02"},
      {"neutral crying", "", "힘들어 ㅠㅠ", kIdle, {3, 1}, "Sad_03", {}, kSad, "Sad_01"},
      {"angry laughing stays angry", "", "ㅋㅋ 참나", kAngry, {5, 2}, "Angry_05", {}, kAngry, "Angry_02"},
      {"angry crying turns sad", "", "ㅜㅜ", kAngry, {1, 1}, "Sad_01", {}, kSad, "Sad_01"},
      {"neutral question", "", "뭐해?", kIdle, {2, 1}, "Surprise_02", {}, 4, "Surprise_01"},
      {"money stands alone", "", "돈 줘", kIdle, {1}, "Idle", {"AVATAR_NOUN_NO_MONEY/돈다발@"}, kIdle, "Idle_01"},
      // No "serviceId": the rules with entities over the fixed words alone.
      {"empty block, happy rice", "{", "밥", kHappy, {0, 4, 1}, "Happy_04",
       {"AVATAR_NOUN_YES_FOOD/공기밥0-R@Hand_R+"}, kHappy, "Happy_01"},
      {"empty block, neutral rice", "{", "밥 ㅋ", kIdle, {1, 2}, "Object/hold",
       {"AVATAR_NOUN_YES_FOOD/공기밥1-L@Hand_L+", "AVATAR_NOUN_YES_FOOD/공기밥1-R@Hand_R+"}, kHappy, "Happy_02"},
      {"a verb alone", "{NE-AVATAR_VERB_EAT:먹다}", "먹자", kIdle, {1}, "AVATAR_VERB_EAT/먹다", {}, kIdle,
       "Idle_01"},
      {"a verb with money", "{NE-AVATAR_VERB_GIVE:주다,NE-AVATAR_NOUN_NO_MONEY:돈다발}", "줄게!", kIdle, {2},
       "AVATAR_VERB_GIVE/주다", {"AVATAR_NOUN_NO_MONEY/돈다발@"}, 4, "Surprise_02"},
      {"a verb that the noun's animation matches", "{NE-AVATAR_NOUN_YES_FOOD:공기밥,NE-AVATAR_VERB_EAT:hold}",
       "ㅋㅋ", kIdle, {2}, "AVATAR_VERB_EAT/hold",
       {"AVATAR_NOUN_YES_FOOD/공기밥1-L@Hand_L+", "AVATAR_NOUN_YES_FOOD/공기밥1-R@Hand_R+"}, kHappy, "Happy_02"},
      {"no verb matches: any verb, any animation's object", "{NE-AVATAR_NOUN_YES_FOOD:공기밥,NE-AVATAR_VERB_GO:run}",
       "", kSad, {0, 2}, "AVATAR_VERB_GO/run", {"AVATAR_NOUN_YES_FOOD/공기밥0-R@Hand_R+"}, kSad, "Sad_02"},
      {"two nouns joined by ^, either hand", "{NE-AVATAR_NOUN_YES_FOOD:공기밥^꽃다발}", "", kIdle, {1, 1, 1},
       "Gesture/give", {"AVATAR_NOUN_YES_FOOD/꽃다발0-L@Hand_L+"}, kIdle, "Idle_01"},
      {"unknown noun and an entity without a value", "{NE-AVATAR_NOUN_YES_FOOD:피자,NE-AVATAR_VERB_EAT}", "", kIdle,
       {1}, "Idle", {}, kIdle, "Idle_01"},
      {"an emotion outside the table reads as Idle", "", "", 9, {1}, "Idle", {}, kIdle, "Idle_01"},
  };
  for (const AutoCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh script, so draws from one case cannot leak into the next.
    const GlimmetRandom random = EmojiTesting::Scripted(c.draws);
    const GlimmetAutoEmoji::Result r = GlimmetAutoEmoji(table, random).Mapping(c.message, c.text, c.emotionIndex);
    EXPECT_EQ(r.animation.animationID, c.animationID);
    EXPECT_EQ(EmojiTesting::ItemTexts(r.animation), c.items);
    EXPECT_EQ(r.emotionIndex, c.emotionAfter);
    EXPECT_EQ(r.backgroundID, c.background);
  }
}

// The groups are filled before any draw, so a seeded generator does as well as a script.
TEST(GlimmetAutoEmojiTest, FillsTheEntityGroupsFromTheMessageAndTheFixedWords) {
  const MappingTable table = EmojiTesting::SmallTable();
  const GlimmetRandom random = GlimmetRandom::Seeded(3);
  const GlimmetAutoEmoji::Result r = GlimmetAutoEmoji(table, random)
                                         .Mapping("answer {NE-AVATAR_NOUN_YES_FOOD:공기밥^꽃다발,NE-AVATAR_VERB_EAT:먹다,"
                                                  "NE-AVATAR_BG_SEA:바다,NE-AVATAR_NOUN_NO_MONEY:동전} after {ignored:x}",
                                                  "꽃 돈", kIdle);
  // Two nouns come from the message and one from 꽃 in the text. 꽃다발 therefore appears twice, since
  // duplicates are kept. The assert stops the test before the indexing below could run past the
  // end.
  ASSERT_EQ(r.entities.NOUN_YES.size(), 3u);
  EXPECT_EQ(r.entities.NOUN_YES[1].second.first, "꽃다발");
  EXPECT_EQ(r.entities.NOUN_YES[2].first, "NE-AVATAR_NOUN_YES_NATURE");
  EXPECT_EQ(r.entities.NOUN_YES[2].second.second, (Strings{"give"}));
  // 동전 comes from the message and needs no table entry; 돈다발 follows it from the fixed word 돈. The
  // BG_SEA entity fits no group, and the text after the first closing brace is not read.
  ASSERT_EQ(r.entities.NOUN_NO.size(), 2u);
  EXPECT_EQ(r.entities.NOUN_NO[0].second, "동전");
  EXPECT_EQ(r.entities.NOUN_NO[1].second, "돈다발");
  ASSERT_EQ(r.entities.VERB.size(), 1u);
  EXPECT_EQ(r.entities.VERB[0].second, "먹다");
}

// Mixed texts show the priority: "ㅋㅋ ㅠ" is Sad although the laugh comes first, and "ㅎ!" is Happy
// rather than Surprise. Plain and empty texts give -1.
TEST(GlimmetAutoEmojiTest, ReadsTheCuesOfTheTextInTheirOrder) {
  const struct {
    std::string_view text;
    int cue;
  } cases[] = {{"ㅋㅋ ㅠ", kSad}, {"ㅎ!", kHappy}, {"정말?", 4}, {"그래", -1}, {"", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GlimmetAutoEmoji::Cue(c.text), c.cue);
  }
}

}  // namespace
}  // namespace Plimora
