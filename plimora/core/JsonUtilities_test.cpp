/*
 * Writes values into an object text, feeds each result into the next write, and reads them back
 * through a small sample record. The comparisons use exact text, so key order and compact spacing
 * are checked along with the values.
 */
#include "plimora/core/JsonUtilities.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"

namespace Plimora {
namespace {

struct RoadSign {
  std::string roadName;
  int number = 0;
};
PLIMORA_JSON_RECORD(RoadSign, roadName, number)

TEST(JsonUtilitiesTest, AddsOrReplacesOneKeyAndKeepsTheOthers) {
  Engine::Result<std::string> first = JsonUtilities::ToJsonWithAddObjectValue("RoadSign", RoadSign{"새길", 12}, "");
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(*first, R"({"RoadSign":{"roadName":"새길","number":12}})");

  Engine::Result<std::string> second =
      JsonUtilities::ToJsonWithAddObjectValue("BuildingName", std::string("Hall"), *first);
  // A replaced key keeps its place: RoadSign still comes before BuildingName although it was
  // written last.
  Engine::Result<std::string> third = JsonUtilities::ToJsonWithAddObjectValue("RoadSign", RoadSign{"옛길", 3}, *second);
  ASSERT_TRUE(third.ok());
  EXPECT_EQ(*third, R"({"RoadSign":{"roadName":"옛길","number":3},"BuildingName":"Hall"})");

  // An empty optional is stored as null instead of dropping the key, and the spaces of the input
  // text disappear when it is written out again.
  Engine::Result<std::string> withNull =
      JsonUtilities::ToJsonWithAddObjectValue("ClassMission", std::optional<RoadSign>{}, R"({ "a" : 1 })");
  EXPECT_EQ(*withNull, R"({"a":1,"ClassMission":null})");
}

TEST(JsonUtilitiesTest, TextThatIsNoObjectIsRefusedAndLogged) {
  // Valid JSON of the wrong kind (an array, a number) must be refused just like cut-off text.
  for (const char* json : {"[1,2]", "{\"a\":", "7"}) {
    SCOPED_TRACE(json);
    Engine::LogCapture log;
    EXPECT_FALSE(JsonUtilities::ToJsonWithAddObjectValue("RoadSign", 1, json).ok());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[JsonUtilities]"));
  }
}

TEST(JsonUtilitiesTest, ReadsOneKeyOrReportsWhyNot) {
  const std::string json = R"({"RoadSign":{"roadName":"새길","number":12},"BuildingName":"Hall"})";
  RoadSign sign{"stale", 99};
  ASSERT_TRUE(JsonUtilities::FromJsonWithAddedObjectValue(json, "RoadSign", sign));
  EXPECT_EQ(sign.roadName, "새길");
  EXPECT_EQ(sign.number, 12);

  struct Case {
    const char* json;
    const char* key;
  };
  const Case failures[] = {{"", "RoadSign"},
                           {"[]", "RoadSign"},
                           {"{broken", "RoadSign"},
                           {R"({"BuildingName":"Hall"})", "RoadSign"},
                           {R"({"RoadSign":"not a record"})", "RoadSign"}};
  for (const Case& c : failures) {
    SCOPED_TRACE(c.json);
    // Starts from non-default values, so a failed read that left the result untouched would show
    // up.
    RoadSign out{"stale", 99};
    EXPECT_FALSE(JsonUtilities::FromJsonWithAddedObjectValue(c.json, c.key, out));
    EXPECT_EQ(out.roadName, "");  // the default result
    EXPECT_EQ(out.number, 0);
  }
}

}  // namespace
}  // namespace Plimora
