/*
 * Checks the candidate lists, the object keys, the five built alternatives and the comparison of
 * two records. The tests work on the small mapping table from the testing helpers and on seeded
 * draws, so each run repeats exactly. The builder keeps references to the table and the draws, so
 * both are named locals that outlive it.
 */
#include "plimora/photo/emoji/GlimmetRecommandBuilder.h"

#include <gtest/gtest.h>

#include <set>

#include "plimora/photo/emoji/GlimmetEmojiTesting.h"

namespace Plimora {
namespace {

using Strings = std::vector<std::string>;
// Positions in GlimmetEntities::emotion. The first yields no emotion candidates, the others five
// each.
constexpr int kRecIdle = 0, kRecHappy = 1, kRecSad = 2;

// Without items the list is present but empty, not absent. The memo text is there to show that
// Build carries it into the alternatives.
GlimmetData Automatic(std::string animation, std::vector<GlimmetAnimationitemData> items = {}) {
  GlimmetData data;
  data.memoData.emplace().info.memoTextContent = "hi";
  data.animationData = GlimmetAnimationData{std::move(animation), std::move(items)};
  return data;
}

// The record must have animation data; only the item list may be missing or empty.
std::string FirstItem(const GlimmetData& d) {
  return d.animationData->items && !d.animationData->items->empty() ? d.animationData->items->front().animationItemID
                                                                    : "";
}

GlimmetEntities Verb(std::string tag, std::string word) {
  GlimmetEntities e;
  e.VERB.emplace_back(std::move(tag), std::move(word));
  return e;
}

// Gives three objects: the rice has two placements in the small table and the money is a single
// item without one. The at() lookup throws if the table loses the noun, rather than letting the
// test go on with empty data.
GlimmetEntities RiceAndMoney() {
  const MappingTable table = EmojiTesting::SmallTable();
  GlimmetEntities e;
  e.NOUN_YES.push_back({"NE-AVATAR_NOUN_YES_FOOD", {"공기밥", table.objAnim.at("공기밥")}});
  e.NOUN_NO.emplace_back("NE-AVATAR_NOUN_NO_MONEY", "돈다발");
  e.VERB.emplace_back("NE-AVATAR_VERB_EAT", "eat");
  return e;
}

// The expected K is animations times objects, less one, clamped to 0 to 5. The verb with two
// related animations gives 3 - 1 = 2, the verb the tables lack gives 1 - 1 = 0, and the last case
// gives (5 + 5) * 3 - 1 = 29, cut to 5.
TEST(GlimmetRecommandBuilderTest, CollectsTheCandidatesAndTheFirstPassCount) {
  const MappingTable table = EmojiTesting::SmallTable();
  const GlimmetRandom random = GlimmetRandom::Seeded(1);
  const GlimmetRecommandBuilder builder(table, random);
  const struct {
    const char* name;
    GlimmetEntities entities;
    int emotionIndex;
    Strings A;
    std::size_t E, O;
    int K;
  } cases[] = {
      {"nothing, neutral", {}, kRecIdle, {}, 0, 0, 0},
      {"nothing, happy", {}, kRecHappy, {}, 5, 0, 4},
      {"one verb with two related", Verb("NE-AVATAR_VERB_EAT", "먹다"), kRecIdle,
       {"AVATAR_VERB_EAT/먹다", "Food/eat", "Food/drink"}, 0, 0, 2},
      {"a verb the tables lack", Verb("NE-AVATAR_VERB_RUN", "달리다"), kRecIdle, {"AVATAR_VERB_RUN/달리다"}, 0, 0, 0},
      {"rice, money and a verb, sad", RiceAndMoney(), kRecSad,
       {"AVATAR_VERB_EAT/eat", "Food/eat", "Food/drink", "먹다", "Object/hold"}, 5, 3, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GlimmetRecommandBuilder::Candidates got = builder.Collect(c.entities, c.emotionIndex);
    EXPECT_EQ(got.A, c.A);
    EXPECT_EQ(got.E.size(), c.E);
    EXPECT_EQ(got.O.size(), c.O);
    EXPECT_EQ(got.K, c.K);
  }
}

// The flowers are added after the money yet expected before it, because Collect goes through all
// of NOUN_YES before NOUN_NO.
TEST(GlimmetRecommandBuilderTest, KeysAndItemsOfTheObjectsFollowTheirPlacement) {
  const MappingTable table = EmojiTesting::SmallTable();
  const GlimmetRandom random = GlimmetRandom::Seeded(1);
  GlimmetEntities e = RiceAndMoney();
  e.NOUN_YES.push_back({"NE-AVATAR_NOUN_YES_NATURE", {"꽃다발", table.objAnim.at("꽃다발")}});
  const auto O = GlimmetRecommandBuilder(table, random).Collect(e, kRecIdle).O;
  // Must stop the test on a mismatch, since the loop below indexes four entries.
  ASSERT_EQ(O.size(), 4u);
  const struct {
    std::string key;
    Strings items;
  } expected[] = {
      {"AVATAR_NOUN_YES_FOOD/공기밥0-R", {"AVATAR_NOUN_YES_FOOD/공기밥0-R@Hand_R+"}},
      {"AVATAR_NOUN_YES_FOOD/공기밥1-L",
       {"AVATAR_NOUN_YES_FOOD/공기밥1-L@Hand_L+", "AVATAR_NOUN_YES_FOOD/공기밥1-R@Hand_R+"}},
      // Alternatives joined by "/" are not split here: the whole placement is the part and its side.
      {"AVATAR_NOUN_YES_NATURE/꽃다발0-R/Hand", {"AVATAR_NOUN_YES_NATURE/꽃다발0-R/Hand@Hand_R/Hand_L+"}},
      {"AVATAR_NOUN_NO_MONEY/돈다발", {"AVATAR_NOUN_NO_MONEY/돈다발@"}},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].key);
    const auto& o = O[i];
    EXPECT_EQ(o.key, expected[i].key);
    EXPECT_EQ(EmojiTesting::ItemTexts(GlimmetAnimationData{"", o.items}), expected[i].items);
  }
}

// Whatever the draws, five cells, and no (animation, first object) pair twice, the automatic one included.
TEST(GlimmetRecommandBuilderTest, AlwaysFiveAlternativesWithoutARepeatedPair) {
  const MappingTable table = EmojiTesting::SmallTable();
  const struct {
    const char* name;
    GlimmetData automatic;
    GlimmetEntities entities;
    int emotionIndex;
  } cases[] = {
      {"nothing, neutral", Automatic("Idle"), {}, kRecIdle},
      {"nothing, happy", Automatic("Happy_03"), {}, kRecHappy},
      {"one verb", Automatic("AVATAR_VERB_EAT/먹다"), Verb("NE-AVATAR_VERB_EAT", "먹다"), kRecIdle},
      {"rice, money and a verb", Automatic("Food/eat", {{"AVATAR_NOUN_YES_FOOD/공기밥0-R", "Hand_R", true}}),
       RiceAndMoney(), kRecSad},
      {"an answer with no animation at all", GlimmetData{}, Verb("NE-AVATAR_VERB_RUN", "달리다"), kRecIdle},
  };
  for (const auto& c : cases) {
    // Forty seeds for each case look for a repeat that a single lucky sequence of draws could
    // hide.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      const GlimmetRandom random = GlimmetRandom::Seeded(seed);
      const std::vector<GlimmetData> cells = GlimmetRecommandBuilder(table, random).Build(c.automatic, c.entities,
                                                                                            c.emotionIndex);
      ASSERT_EQ(cells.size(), 5u);
      std::set<std::pair<std::string, std::string>> pairs;
      // Mirrors how Build starts: a record without animation data counts as Idle with no object.
      const std::string start = c.automatic.animationData ? c.automatic.animationData->animationID : "Idle";
      pairs.insert({start, c.automatic.animationData ? FirstItem(c.automatic) : ""});
      for (const GlimmetData& cell : cells) {
        // The insert fails on a repeat. Comparing first items is enough, because each object's key
        // equals the ID of its first item.
        EXPECT_TRUE(pairs.insert({cell.animationData->animationID, FirstItem(cell)}).second)
            << cell.animationData->animationID << " " << FirstItem(cell);
        // The last case has no memo, and its alternatives must not gain one.
        ASSERT_EQ(cell.memoData.has_value(), c.automatic.memoData.has_value());
        if (cell.memoData) {
          EXPECT_EQ(cell.memoData->info.memoTextContent, "hi");
        }
        // The background follows the emotion asked for, even in cells whose animation the fill
        // pass took from another emotion.
        const std::string emotion(GlimmetEntities::emotion[static_cast<std::size_t>(c.emotionIndex)]);
        EXPECT_TRUE(cell.backGroundID == emotion + "_01" || cell.backGroundID == emotion + "_02") << cell.backGroundID;
      }
    }
  }
}

TEST(GlimmetRecommandBuilderTest, TheFirstPassUsesTheCandidatesAndTheFillPassOtherEmotions) {
  const MappingTable table = EmojiTesting::SmallTable();
  const GlimmetRandom random = GlimmetRandom::Seeded(9);
  const GlimmetRecommandBuilder builder(table, random);

  // K is 4 and A is empty, so the first pass draws from the five Happy animations at once.
  // Happy_03 is already used by the automatic record, which leaves exactly the other four, in an
  // order the seed decides; the fifth cell comes from the fill pass.
  const std::vector<GlimmetData> happy = builder.Build(Automatic("Happy_03"), {}, kRecHappy);
  std::set<std::string> firstFour;
  for (int i = 0; i < 4; ++i) firstFour.insert(happy[static_cast<std::size_t>(i)].animationData->animationID);
  EXPECT_EQ(firstFour, (std::set<std::string>{"Happy_01", "Happy_02", "Happy_04", "Happy_05"}));
  EXPECT_EQ(happy[0].musicID.substr(0, 7), "Happy_0");

  // K is 0 here, so all five cells come from the fill pass. It draws emotions 1 to 5 and so cannot
  // give an Idle animation, while the background stays Idle.
  const std::vector<GlimmetData> neutral = builder.Build(Automatic("Idle"), {}, kRecIdle);
  for (const GlimmetData& cell : neutral) {
    SCOPED_TRACE(cell.animationData->animationID);
    EXPECT_EQ(cell.animationData->animationID.rfind("Idle", 0), std::string::npos);
    EXPECT_TRUE(cell.animationData->items && cell.animationData->items->empty());
    EXPECT_EQ(cell.backGroundID.substr(0, 6), "Idle_0");
  }

  // A holds the verb and its two related animations. The verb is the automatic choice, so K is 2
  // and the first two cells must be the related ones, in either order.
  const std::vector<GlimmetData> verb =
      builder.Build(Automatic("AVATAR_VERB_EAT/먹다"), Verb("NE-AVATAR_VERB_EAT", "먹다"), kRecIdle);
  const std::set<std::string> related{verb[0].animationData->animationID, verb[1].animationData->animationID};
  EXPECT_EQ(related, (std::set<std::string>{"Food/eat", "Food/drink"}));
  // An animation ID with a slash gets the Idle music.
  EXPECT_EQ(verb[0].musicID.substr(0, 6), "Idle_0");
}

TEST(GlimmetRecommandBuilderTest, SameChoiceComparesAnimationFirstObjectAndBackground) {
  GlimmetData a = Automatic("Food/eat", {{"x", "Hand_R", true}});
  a.backGroundID = "Idle_01";
  GlimmetData b = a;
  // A second item and other music must make no difference.
  b.animationData->items->push_back({"y", "", false});
  b.musicID = "other";
  EXPECT_TRUE(GlimmetRecommandBuilder::SameChoice(a, b));
  b.backGroundID = "Idle_02";
  EXPECT_FALSE(GlimmetRecommandBuilder::SameChoice(a, b));
  // An absent item list and an empty one count as the same choice, but both differ from a record
  // that has an object.
  GlimmetData c = a;
  c.animationData->items.reset();
  GlimmetData d = a;
  d.animationData->items->clear();
  EXPECT_TRUE(GlimmetRecommandBuilder::SameChoice(c, d));
  EXPECT_FALSE(GlimmetRecommandBuilder::SameChoice(a, c));
}

}  // namespace
}  // namespace Plimora
