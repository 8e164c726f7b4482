/*
 * Covers the path from a placed object's custom name to the verifier's flags. The first test feeds
 * GetSignInfo one record per case and compares the fields it fills; the second places several
 * objects in a town and checks which of them are reported, in which order and with which flags.
 */
#include "plimora/education/RoadNameAddressVerifierHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/editing/MiboTownEditorTesting.h"

namespace Plimora::Testing {
namespace {

class RoadNameAddressVerifierHelperTest : public MiboTownEditorTest {
 protected:
  // An empty sign name places a tree, whose path is not in the verifier's table; any other name is
  // appended to the signs' folder.
  EditableObject* Sign(const std::string& sign, const std::string& customName) {
    EditableObject* placed = Prop(sign, {0, 0, 0});
    placed->PropData().BlueprintPath = sign.empty() ? "Basic/2801_Trees/Tree01" : kSigns + sign;
    placed->SetCustomName(customName);
    return placed;
  }
  static constexpr const char* kSigns = "Basic/2804_Roads/RoadName/Sign/";
};

TEST_F(RoadNameAddressVerifierHelperTest, EachSignKindReadsItsLinesInItsOwnLayout) {
  // n1 and n2 are the numbers as the record should hold them, not as the lines list them:
  // Road_Sign04 has 5 before 3 but expects 3 and 5.
  const struct Case {
    const char* sign;
    const char* lines;
    const char* road;
    int n1, n2;
    std::optional<std::string> object;
  } cases[] = {
      {"Road_Sign08", R"(["새싹로","12"])", "새싹로", 12, 0, std::nullopt},
      {"Road_Sign06", R"(["12","새싹로"])", "새싹로", 12, 0, std::nullopt},
      {"Road_Sign09", R"(["새싹로","12","도서관"])", "새싹로", 12, 0, "도서관"},
      {"Road_Sign02", R"(["새싹로","1","3"])", "새싹로", 1, 3, std::nullopt},
      {"Road_Sign03", R"(["1","3","새싹로"])", "새싹로", 1, 3, std::nullopt},
      {"Road_Sign05", R"(["1","새싹로","5"])", "새싹로", 1, 5, std::nullopt},
      {"Road_Sign04", R"(["새싹로","5","3"])", "새싹로", 3, 5, std::nullopt},
      {"Road_Sign02", R"(["새싹로","일","3"])", "새싹로", 0, 3, std::nullopt},  // no number: 0
      {"Road_Sign09", R"(["새싹로"])", "새싹로", 0, 0, ""},                      // missing lines are empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sign) + " " + c.lines);
    SignInfoWendle info;
    // The second key shows that the lines are found in a record that holds other data too.
    ASSERT_TRUE(RoadNameAddressVerifierHelper::GetSignInfo(
        *Sign(c.sign, std::string(R"({"RoadSign":)") + c.lines + R"(,"ClassMission":null})"), info));
    EXPECT_EQ(info.strAssetPath, std::string(kSigns) + c.sign);
    EXPECT_EQ(info.strRoadName, c.road);
    EXPECT_EQ(info.nNum1, c.n1);
    EXPECT_EQ(info.nNum2, c.n2);
    // Tells an unset name from an empty one: Road_Sign09 fills this field even when its line is
    // missing, the other kinds leave it unset.
    EXPECT_EQ(info.strObjectName, c.object);
  }
  SignInfoWendle tree;
  // The tree carries a readable sign line, so only its path can be the reason for the refusal.
  EXPECT_FALSE(RoadNameAddressVerifierHelper::GetSignInfo(*Sign("", R"({"RoadSign":["새싹로"]})"), tree));
  EXPECT_FALSE(tree.strAssetPath.has_value());
}

TEST_F(RoadNameAddressVerifierHelperTest, EverySignOfTheTownIsCheckedInEditorOrder) {
  {
    Engine::LogCapture log;
    EXPECT_FALSE(RoadNameAddressVerifierHelper::VerifyRoadNameAddress().has_value());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "검사 대상이 없습니다."));
  }
  // The blank inside the name adds 2, the ending 대 adds 4, and 5 with 7 at a road's start adds 64;
  // both numbers are odd, so 16 stays out.
  EditableObject* wrong = Sign("Road_Sign02", R"({"RoadSign":["새싹 대","5","7"]})");
  // Stands between two signs to show that it is skipped without shifting the flags of those after
  // it.
  Sign("", "");
  EditableObject* right = Sign("Road_Sign08", R"({"RoadSign":["새싹로","12"]})");
  // Its empty name is too short and ends the check with 1, before the missing numbers could add 8.
  EditableObject* unreadable = Sign("Road_Sign04", "not json");
  const auto results = RoadNameAddressVerifierHelper::VerifyRoadNameAddress();
  ASSERT_TRUE(results.has_value());
  ASSERT_EQ(results->size(), 3u);
  EXPECT_EQ((*results)[0].EditableObject.get(), wrong);
  EXPECT_EQ((*results)[0].Result, 2 | 4 | 64);
  EXPECT_EQ((*results)[1].EditableObject.get(), right);
  EXPECT_EQ((*results)[1].Result, 0);
  EXPECT_EQ((*results)[2].EditableObject.get(), unreadable);
  EXPECT_EQ((*results)[2].Result, 1) << "unreadable data counts as empty lines";
}

}  // namespace
}  // namespace Plimora::Testing
