/*
 * Checks the town text from both ends. Towns built in code are written with ToJson and then read
 * back with MiboTownData::Parse, parsed with the general Engine::Json, or compared as raw text, so
 * that a mistake made alike in writing and reading still shows. Hand-written texts go to Parse
 * alone, to pin what it skips, what it leaves absent and where it says a fault lies. Small helpers
 * at the top build records and list keys; the tests share no state and can run in any order.
 */
#include "plimora/editing/MiboTownData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Plimora {
namespace {

using Engine::Vector3;

// Keeps the order in which items() yields the keys; the order checks below depend on that matching
// the text.
std::vector<std::string> KeysOf(const Engine::JsonValue& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// assetVersionNo stays unset, which lets the tests follow an absent string through the text as
// null.
std::shared_ptr<CreatorAssetInfo> Asset(const char* group) {
  auto info = std::make_shared<CreatorAssetInfo>();
  info->assetGroupCode = group;
  info->assetTypeCode = "2702";
  info->assetSeqNo = "77";
  info->textureDownloadURL = "https://cdn.example/tex.png";
  return info;
}

MiboTownPropClientData Prop(std::int32_t type, std::string path, std::shared_ptr<CreatorAssetInfo> asset = nullptr) {
  MiboTownPropClientData prop;
  prop.IsSolid = true;
  prop.Type = type;
  prop.BlueprintPath = std::move(path);
  prop.CreatorAssetInfo = std::move(asset);
  return prop;
}

TEST(MiboTownData, AWrittenTownReadsBackFieldForField) {
  // The records take different paths: a road without a creator asset, a plot whose name holds
  // quotes and Korean text and so needs escaping, and a default object with no prop. 0.1f, 0.2f
  // and 0.3f have no exact binary value, so they test the writer's shortest-text rule.
  const MiboTownData town(
      {PlacedObjectData(Prop(2804, "Basic/2804_Roads/Road002"), Vector3(3.25f, 0, -7.5f), Vector3(0, 90, 0),
                        Vector3::one(), 417, "", "Y"),
       PlacedObjectData(Prop(2801, "Grounds/Plot", Asset("2502")), Vector3(0.1f, 0.2f, 0.3f), Vector3(10, 350, 0.5f),
                        Vector3(2, 1, 1), 3, R"({"Ground":{"groundName":"우리 집"}})", "Y")},
      {3},
      {PlacedObjectData(std::nullopt, Vector3(1, 2, 3), Vector3(0, 180, 0), Vector3::one(), -100, "Building01", "N")});
  Engine::Result<MiboTownData> read = MiboTownData::Parse(town.ToJson());
  ASSERT_TRUE(read) << read.status().ToString();
  ASSERT_EQ(read->PlacedObjects->size(), 2u);
  const PlacedObjectData& road = (*read->PlacedObjects)[0];
  EXPECT_EQ(road.PropData->BlueprintPath, "Basic/2804_Roads/Road002");
  EXPECT_EQ(road.PropData->Type, 2804);
  EXPECT_TRUE(road.PropData->IsSolid);
  EXPECT_EQ(road.PropData->CreatorAssetInfo, nullptr);
  EXPECT_EQ(road.ObjectPosition, Vector3(3.25f, 0, -7.5f));
  EXPECT_EQ(road.PlacedID, 417);
  EXPECT_EQ(road.CustomName, "");
  const PlacedObjectData& plot = (*read->PlacedObjects)[1];
  EXPECT_EQ(plot.ObjectPosition, Vector3(0.1f, 0.2f, 0.3f)) << "floats come back bit for bit";
  EXPECT_EQ(plot.ObjectRotation, Vector3(10, 350, 0.5f));
  EXPECT_EQ(plot.ObjectScale, Vector3(2, 1, 1));
  EXPECT_EQ(plot.CustomName, R"({"Ground":{"groundName":"우리 집"}})");
  ASSERT_NE(plot.PropData->CreatorAssetInfo, nullptr);
  EXPECT_EQ(plot.PropData->CreatorAssetInfo->assetGroupCode, "2502");
  EXPECT_EQ(plot.PropData->CreatorAssetInfo->assetSeqNo, "77");
  EXPECT_EQ(plot.PropData->CreatorAssetInfo->assetVersionNo, std::nullopt);
  EXPECT_EQ(*read->FamilyGroundIdxs, std::vector<std::int32_t>{3});
  ASSERT_EQ(read->MovableBuildings->size(), 1u);
  const PlacedObjectData& removed = (*read->MovableBuildings)[0];
  EXPECT_FALSE(removed.PropData.has_value());
  EXPECT_EQ(removed.PlacedID, -100);
  EXPECT_EQ(removed.CustomName, "Building01");
  EXPECT_EQ(removed.IsExist, "N");
}

TEST(MiboTownData, TheTextKeepsItsKeyOrderAndNamesTheAssetGroup) {
  const MiboTownData town({PlacedObjectData(Prop(2803, "Props/Bench", Asset("2502")), Vector3(), Vector3(),
                                            Vector3::one(), 1, std::nullopt, "Y")},
                          {}, {});
  // Read with the general parser, since MiboTownData::Parse would hide the key order and skip
  // AssetGroupCode.
  Engine::Result<Engine::JsonValue> json = Engine::Json::Parse(town.ToJson());
  ASSERT_TRUE(json);
  EXPECT_EQ(KeysOf(*json), (std::vector<std::string>{"PlacedObjects", "FamilyGroundIdxs", "MovableBuildings"}));
  const Engine::JsonValue& record = (*json)["PlacedObjects"][0];
  EXPECT_EQ(KeysOf(record), (std::vector<std::string>{"PropData", "ObjectPosition", "ObjectRotation", "ObjectScale",
                                                       "PlacedID", "CustomName", "IsExist"}));
  EXPECT_TRUE(record["CustomName"].is_null());
  EXPECT_EQ(KeysOf(record["ObjectScale"]), (std::vector<std::string>{"x", "y", "z"}));
  const Engine::JsonValue& asset = record["PropData"]["CreatorAssetInfo"];
  // assetVersionNo is listed although it was never set: the writer puts out null and does not drop
  // the key.
  EXPECT_EQ(KeysOf(asset), (std::vector<std::string>{"assetGroupCode", "assetTypeCode", "assetSeqNo",
                                                      "assetVersionNo", "textureDownloadURL", "AssetGroupCode"}));

  // A code that is no number, such as "abc", gives None; 2599 is a number that names no group and
  // stays a number.
  struct Case {
    const char* code;
    Engine::JsonValue written;
  } cases[] = {{"2502", "Trend"}, {"2503", "Town"}, {"", "None"}, {"2599", 2599}, {"abc", "None"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const MiboTownData one({PlacedObjectData(Prop(2803, "P", Asset(c.code)), {}, {}, Vector3::one(), 1, "", "Y")},
                           {}, {});
    Engine::Result<Engine::JsonValue> text = Engine::Json::Parse(one.ToJson());
    ASSERT_TRUE(text);
    EXPECT_EQ((*text)["PlacedObjects"][0]["PropData"]["CreatorAssetInfo"]["AssetGroupCode"], c.written);
  }
}

// Depth sets the indent: the id 4 sits at depth 2 and so after four spaces, a record's keys at
// depth 3 after six, and x at depth 4 after eight. An empty list stays on its line, and the text
// ends at the brace with no newline.
TEST(MiboTownData, TheTextIsIndentedTwoSpacesALevel) {
  const MiboTownData town({}, {4}, {PlacedObjectData(std::nullopt, {}, {}, Vector3::one(), -100, "Road001", "Y")});
  const std::string text = town.ToJson();
  const std::string start =
      "{\n  \"PlacedObjects\": [],\n  \"FamilyGroundIdxs\": [\n    4\n  ],\n  \"MovableBuildings\": [\n    {\n"
      "      \"PropData\": null,\n      \"ObjectPosition\": {\n        \"x\": 0.0,";
  EXPECT_EQ(text.substr(0, start.size()), start);
  EXPECT_EQ(text.back(), '}');
}

TEST(MiboTownData, AnEmptyTownStillWritesAllThreeLists) {
  // A default MiboTownData holds absent lists, not empty ones, so this covers the branches where
  // WriteList and ToJson find no value.
  Engine::Result<Engine::JsonValue> json = Engine::Json::Parse(MiboTownData().ToJson());
  ASSERT_TRUE(json);
  for (const char* key : {"PlacedObjects", "FamilyGroundIdxs", "MovableBuildings"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE((*json)[key].is_array());
    EXPECT_TRUE((*json)[key].empty());
  }
}

TEST(MiboTownData, ReadingSkipsUnknownKeysAndTheDerivedGroupAndLeavesMissingListsAbsent) {
  Engine::Result<MiboTownData> read = MiboTownData::Parse(R"({"Version": 9, "PlacedObjects": [
      {"PropData": {"Type": 2803, "BlueprintPath": "P", "Extra": [1],
                    "CreatorAssetInfo": {"assetGroupCode": "2503", "AssetGroupCode": "Trend"}},
       "PlacedID": 5, "Later": {"a": 1}}]})");
  ASSERT_TRUE(read) << read.status().ToString();
  // Absent, not empty: a caller can tell an older text without these keys from a town with nothing
  // in them.
  EXPECT_FALSE(read->MovableBuildings.has_value());
  EXPECT_FALSE(read->FamilyGroundIdxs.has_value());
  ASSERT_EQ(read->PlacedObjects->size(), 1u);
  const PlacedObjectData& o = (*read->PlacedObjects)[0];
  EXPECT_EQ(o.PlacedID, 5);
  EXPECT_EQ(o.PropData->CreatorAssetInfo->AssetGroupCode(), AssetGroupCodes::Town) << "the code, not the name, counts";
  EXPECT_EQ(o.ObjectScale, Vector3::one()) << "a missing key keeps the field's own value";
}

// The range and fraction cases fail at the element itself: 4294967296 is whole but too large for
// 32 bits, and 1.5 is no integer.
TEST(MiboTownData, TextsOfAnotherShapeFailWithThePlaceOfTheFault) {
  struct Case {
    const char* text;
    const char* where;
  } cases[] = {
      {R"({"PlacedObjects": [)", ""},
      {R"([1, 2])", "$"},
      {R"({"PlacedObjects": 5})", "$.PlacedObjects"},
      {R"({"PlacedObjects": [{"PlacedID": "7"}]})", "$.PlacedObjects[0].PlacedID"},
      {R"({"PlacedObjects": [{"PlacedID": 4294967296}]})", "$.PlacedObjects[0].PlacedID"},
      {R"({"MovableBuildings": [{"ObjectPosition": {"x": "1"}}]})", "$.MovableBuildings[0].ObjectPosition.x"},
      {R"({"PlacedObjects": [{"PropData": {"IsSolid": "Y"}}]})", "$.PlacedObjects[0].PropData.IsSolid"},
      {R"({"FamilyGroundIdxs": [1.5]})", "$.FamilyGroundIdxs[0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Engine::Result<MiboTownData> read = MiboTownData::Parse(c.text);
    ASSERT_FALSE(read);
    // Looks for the key path anywhere in the message, so the wording around it may change.
    EXPECT_NE(read.status().ToString().find(c.where), std::string::npos) << read.status().ToString();
  }
}

}  // namespace
}  // namespace Plimora
