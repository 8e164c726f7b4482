#include "plimora/education/RoadNameAddressVerifier.h"

#include <gtest/gtest.h>

namespace Plimora {
namespace {

using V = RoadNameAddressVerifier;

TEST(RoadNameAddressVerifierTest, EachSignKindIsCheckedByItsOwnRules) {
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
  EXPECT_EQ(V::RNS_BlueprintPathToSignTypeEnum("basic/2804_roads/roadname/sign/road_sign05"), 0);
}

}  // namespace
}  // namespace Plimora
