/*
 * Runs tables of sign inputs through the verifier and compares the flag sums it returns. The first
 * test passes a sign type and its fields straight to the check; the second names signs by
 * blueprint path and checks a whole vector at once, so it covers the path lookup too. The third
 * checks the lookups in both directions and the step from a flag sum to one error index. Flags are
 * bits that add up, while -1 is the answer to an unknown road-name kind.
 */
#include "plimora/education/RoadNameAddressVerifier.h"

#include <gtest/gtest.h>

#include <vector>

namespace Plimora {
namespace {

using V = RoadNameAddressVerifier;

// On a start sign a name of one character between spaces ends the check: " 로 " gives 1 alone,
// although both numbers are 0.
TEST(RoadNameAddressVerifierTest, EachSignKindIsCheckedByItsOwnRules) {
  // In the object column {} is no value and "" is an empty text; the object-address rows are the
  // ones that pass a text.
  const struct Case {
    const char* name;
    int type;
    std::optional<std::string> road;
    int n1, n2;
    std::optional<std::string> object;
    int flags;
  } cases[] = {
      {"right start sign", V::RNS_InpErr_Target_RNS_Start, "새싹로", 1, 3, {}, 0},
      {"name too short, nothing else counts", V::RNS_InpErr_Target_RNS_Start, " 로 ", 0, 0, {}, 1},
      {"space and last letter", V::RNS_InpErr_Target_BNS_Residental, "새싹 대", 5, 0, {}, 2 | 4},
      {"house number missing", V::RNS_InpErr_Target_BNS_General, "새싹길", 0, 0, {}, 8},
      {"second number missing", V::RNS_InpErr_Target_RNS_Forward, "새싹길", 3, 0, {}, 8},
      {"odd sum and no 1 or 2 at an end", V::RNS_InpErr_Target_RNS_End, "새싹길", 5, 6, {}, 16 | 64},
      {"both ways, not 4 apart", V::RNS_InpErr_Target_RNS_Bidirectional, "새싹길", 2, 8, {}, 32},
      {"both ways, 4 apart", V::RNS_InpErr_Target_RNS_Bidirectional, "새싹길", 6, 2, {}, 0},
      {"object address without its object", V::RNS_InpErr_Target_FCL_ObjectAddress, "", 0, 0, "", 1},
      {"object address with its object", V::RNS_InpErr_Target_FCL_ObjectAddress, "새싹로", 3, 0, "도서관", 0},
      {"national code", V::RNS_InpErr_Target_FCL_NationalCode, "", 0, 0, {}, 1 | 8},
      {"an unknown road-name kind", 25, "새싹로", 2, 4, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(V::VerifyRnSInpErr(c.type, c.road, c.n1, c.n2, c.object), c.flags);
  }
  EXPECT_EQ(V::RNS_BlueprintPathToSignTypeEnum("Basic/2804_Roads/RoadName/Sign/Road_Sign05"), 23);
  // The path lookup is exact about letter case: the same path in lower case is unknown and gives
  // 0.
  EXPECT_EQ(V::RNS_BlueprintPathToSignTypeEnum("basic/2804_roads/roadname/sign/road_sign05"), 0);
}


// A town's typical mistakes, one per flag, by the sign blueprints that carry each kind.
TEST(RoadNameAddressVerifierTest, EachMistakeOfASignRaisesItsOwnFlag) {
  // Mistakes add up: "소금6빌" with 3 and 42 gives 84, which is 4 for the last letter, 16 for the odd
  // sum 45 and 64 for no 1 or 2 at an end.
  const struct Case {
    const char* sign;
    const char* road;
    int n1, n2;
    int flags;
  } cases[] = {
      {"Road_Sign08", "", 133, 0, 1},
      {"Road_Sign07", "만세운동기념 13길", 31, 0, 2},
      {"Road_Sign06", "서울올림픽로드", 422, 0, 4},
      {"Road_Sign04", "한누리대로", 120, 0, 8},
      {"Road_Sign02", "꽃바람길", 1, 112, 16},
      {"Road_Sign05", "수양버들길", 37, 43, 32},
      {"Road_Sign03", "청개구리로", 3, 43, 64},
      {"Road_Sign06", "한누리 대로", 0, 0, 10},
      {"Road_Sign02", "소금6빌", 3, 42, 84},
      {"Road_Sign05", "올림픽로21길", 32, 36, 0},
      {"Road_Sign02", "  새싹로  ", 1, 3, 0},
      {"Road_Sign02", "새싹로", 5, 1, 0},
      {"Road_Sign02", "새싹로", 5, 7, 64},
      {"Road_Sign02", "새싹로", 5, 2, 16},
      {"Road_Sign02", "새싹로", 1, 0, 8},
      {"Road_Sign10", "로", 5, 0, 0},
      {"Road_Sign10", "", 0, 0, 9},
  };
  std::vector<SignInfoWendle> signs;
  for (const Case& c : cases)
    signs.push_back({std::string("Basic/2804_Roads/RoadName/Sign/") + c.sign, c.road, c.n1, c.n2, std::nullopt});
  const std::vector<int> flags = V::VerifyRnSArray(signs);
  // The loop below indexes flags by the size of signs, so a shorter result has to stop the test
  // here.
  ASSERT_EQ(flags.size(), signs.size());
  for (std::size_t i = 0; i < signs.size(); ++i) EXPECT_EQ(flags[i], cases[i].flags) << cases[i].sign << " " << cases[i].road;
}

TEST(RoadNameAddressVerifierTest, SignTypesMapBackToTheirBlueprintsAndFlagsToTheirFirstError) {
  for (int type : {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 24})
    EXPECT_EQ(V::RNS_BlueprintPathToSignTypeEnum(V::RNS_SignTypeEnumToBlueprintPath(type)), type) << type;
  for (int type : {0, 5, 10, 14, 20, 25, -1}) EXPECT_EQ(V::RNS_SignTypeEnumToBlueprintPath(type), "") << type;
  EXPECT_EQ(V::RNS_SignTypeEnumToBlueprintPath(12), "Basic/2804_Roads/RoadName/Sign/Road_Sign09");
  // The index is the place of the lowest set bit: 84 is 64 + 16 + 4, so 2. Index 0 is shared by 1
  // and -1.
  const std::pair<int, int> indexes[] = {{84, 2}, {10, 1}, {-1, 0}, {1, 0}, {64, 6}, {32 | 64, 5}};
  for (auto [flags, index] : indexes) EXPECT_EQ(V::ErrorIndex(flags), index) << flags;
}

}  // namespace
}  // namespace Plimora
