/*
 * Checks the table readers first on small inline texts, then on the shipped tables. The inline
 * cases fix how quotes, empty parts, short groups and repeated keys behave; the shipped ones show
 * that the real data obeys the same rules and covers what the automatic emoji rules ask for.
 */
#include "plimora/photo/emoji/MappingTable.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "plimora/photo/emoji/GlimmetAutoEmoji.h"
#include "plimora/photo/emoji/GlimmetEmojiTesting.h"
#include "plimora/photo/emoji/GlimmetTables.h"

namespace Plimora {
namespace {

using Strings = std::vector<std::string>;

// Empty parts vanish outside quotes, but an empty quoted field survives. The last two cases show
// that a quote also ends a field without a comma, and that an unclosed quote runs to the end of
// the line.
TEST(MappingTableTest, SplitsFieldsAtCommasOutsideQuotesOnly) {
  const struct {
    std::string_view line;
    Strings fields;
  } cases[] = {
      {"a,b", {"a", "b"}},
      {R"("a,b",c)", {"a,b", "c"}},
      {"", {}},
      {"x,,y,", {"x", "y"}},
      {R"("",x)", {"", "x"}},
      {R"(n,"1,2"tail)", {"n", "1,2", "tail"}},
      {R"(open"a,b)", {"open", "a,b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(MappingTable::SplitFields(c.line), c.fields);
  }
}

TEST(MappingTableTest, ReadsANounLineIntoItsFourMaps) {
  MappingTable table;
  // The carriage return must not end up in the last placement, and the empty line after it must
  // not create a noun, hence the size of 1 below.
  ASSERT_TRUE(table.ReadIntObjAnimText("rice,\"0,1\",\"eat,hold\",\"0,1\",\"Hand_R,Hand_L-Hand_R\"\r\n\n").ok());
  EXPECT_EQ(table.obj.at("rice"), (Strings{"0", "1"}));
  EXPECT_EQ(table.objAnim.at("rice"), (Strings{"eat", "hold"}));
  EXPECT_EQ(table.animAsset.at("rice"), (Strings{"0", "1"}));
  EXPECT_EQ(table.assetPosition.at("rice"), (Strings{"Hand_R", "Hand_L-Hand_R"}));
  EXPECT_EQ(table.obj.size(), 1u);
}

TEST(MappingTableTest, AShortNounLineLeavesTheLaterMapsWithoutTheNoun) {
  MappingTable table;
  // The cup line has three fields, so it reaches obj and objAnim alone. The second line has seven:
  // tea takes the first five, and extra starts a new group at the sixth.
  ASSERT_TRUE(table.ReadIntObjAnimText("cup,\"0\",\"drink\"\ntea,0,sip,0,Hand_R,extra,\"1,\"").ok());
  EXPECT_TRUE(table.objAnim.contains("cup"));
  EXPECT_FALSE(table.animAsset.contains("cup"));
  EXPECT_FALSE(table.assetPosition.contains("cup"));
  // A second group on a line is a noun of its own; the list field keeps its empty part.
  EXPECT_EQ(table.obj.at("extra"), (Strings{"1", ""}));
  EXPECT_EQ(table.assetPosition.at("tea"), (Strings{"Hand_R"}));
}

TEST(MappingTableTest, ReadsCategoryAndVerbPairs) {
  MappingTable table;
  ASSERT_TRUE(table.ReadIntAnimCatText("eat,Food,hold,Object\ngive,Gesture").ok());
  // The empty middle entry between the two commas stays in the list, since the quoted field is cut
  // by Split and not by SplitFields.
  ASSERT_TRUE(table.ReadRecVerbText("AVATAR_VERB_EAT,\"Food/eat,,Food/drink\"\nAVATAR_VERB_GO,Walk/go").ok());
  EXPECT_EQ(table.intAnimCat, (std::map<std::string, std::string, std::less<>>{
                                  {"eat", "Food"}, {"hold", "Object"}, {"give", "Gesture"}}));
  EXPECT_EQ(table.recVerb.at("AVATAR_VERB_EAT"), (Strings{"Food/eat", "", "Food/drink"}));
  EXPECT_EQ(table.recVerb.at("AVATAR_VERB_GO"), (Strings{"Walk/go"}));
}

TEST(MappingTableTest, ADuplicateKeyStopsTheTableAtItsLine) {
  MappingTable table;
  const Engine::Status status = table.ReadIntAnimCatText("eat,Food\n\nhold,Object,eat,Again\ngive,Gesture");
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("line 3"), std::string::npos) << status.message();
  EXPECT_EQ(table.intAnimCat.at("eat"), "Food");
  EXPECT_TRUE(table.intAnimCat.contains("hold"));
  EXPECT_FALSE(table.intAnimCat.contains("give"));

  MappingTable twice = EmojiTesting::SmallTable();
  const Engine::Status again = twice.ReadIntObjAnimText(EmojiTesting::kObjAnimTable);
  EXPECT_NE(again.message().find("line 1"), std::string::npos) << again.message();
}

// The fixed words of the automatic emoji name nouns that the shipped tables must carry whole.
TEST(MappingTableTest, TheShippedTablesReadWholeAndKnowTheFixedNouns) {
  Engine::TestEngine engine;
  GlimmetTables::Register();
  MappingTable table;
  ASSERT_TRUE(table.readIntAnimCatCSV().ok());
  ASSERT_TRUE(table.readIntObjAnimCSV().ok());
  ASSERT_TRUE(table.readRecVerbCSV().ok());
  const GlimmetRandom random;
  const GlimmetAutoEmoji rules(table, random);
  // Walks every noun that has animations, and each animation index must yield at least one item. A
  // noun whose lists do not fit together is named in the trace.
  for (const auto& [noun, anims] : table.objAnim) {
    SCOPED_TRACE(noun);
    EXPECT_TRUE(rules.NounKnown(noun));
    for (std::size_t a = 0; a < anims.size(); ++a) EXPECT_FALSE(rules.IntObjItems({"NE-X", {noun, anims}}, a).empty());
  }
  EXPECT_TRUE(rules.NounKnown("공기밥"));
  EXPECT_TRUE(rules.NounKnown("꽃다발"));
  // The maps are already full, so a second read meets a known key and fails.
  EXPECT_FALSE(table.readRecVerbCSV().ok());
}

}  // namespace
}  // namespace Plimora
