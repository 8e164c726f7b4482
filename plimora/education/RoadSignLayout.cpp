/*
 * Maps a sign type to its plate and text areas through one switch, building a new value on each
 * call. The order of the areas is part of the result: the prop builder makes label i from area i,
 * and the sign's model writes stored line i on label i. Reordering areas would therefore move the
 * lines of signs already stored, even with every position unchanged.
 */
#include "plimora/education/RoadSignLayout.h"

#include "plimora/education/RoadNameAddressVerifier.h"

namespace Plimora {
namespace {

using Verifier = RoadNameAddressVerifier;

// The four road-name kinds share this blue; the residential and default plates use the lighter one
// below.
constexpr Engine::Color kRoadNameBlue{0.05f, 0.24f, 0.55f, 1};
constexpr Engine::Color kBuildingBlue{0.10f, 0.36f, 0.70f, 1};
constexpr Engine::Color kGovernmentNavy{0.08f, 0.16f, 0.36f, 1};
constexpr Engine::Color kCulturalBrown{0.45f, 0.27f, 0.14f, 1};
constexpr Engine::Color kFacilityYellow{0.95f, 0.74f, 0.10f, 1};

}  // namespace

// Positions count from the plate's centre with y upwards, so {0, 40} lies above the middle. The
// hints point to string literals, which outlive every copy of the layout.
RoadSignLayout RoadSignLayout::Of(int signType) {
  switch (signType) {
    case Verifier::RNS_InpErr_Target_BNS_Governmet:
      return {{560, 300}, kGovernmentNavy, {{"건물번호", {0, 50}, {480, 130}, 5, 96, 64}, {"도로명", {0, -90}, {480, 80}, 8, 40, 30}}};
    // Same geometry as the government sign; the plate's colour alone differs. Both take the
    // building number as their first line and the road name as their second.
    case Verifier::RNS_InpErr_Target_BNS_Curtural:
      return {{560, 300}, kCulturalBrown, {{"건물번호", {0, 50}, {480, 130}, 5, 96, 64}, {"도로명", {0, -90}, {480, 80}, 8, 40, 30}}};
    case Verifier::RNS_InpErr_Target_FCL_ObjectAddress:
      return {{700, 300}, kFacilityYellow,
              {{"도로명", {-110, 70}, {440, 90}, 8, 48, 34}, {"건물번호", {230, 70}, {200, 90}, 5, 48, 34},
               {"사물 이름", {0, -70}, {620, 90}, 10, 44, 32}}};
    case Verifier::RNS_InpErr_Target_RNS_Start:
      return {{900, 260}, kRoadNameBlue,
              {{"도로명", {0, 40}, {760, 120}, 8, 80, 54}, {"시작 번호", {-200, -80}, {240, 70}, 5, 40, 30},
               {"끝 번호", {200, -80}, {240, 70}, 5, 40, 30}}};
    // Looks like the start sign, with each area in the same place, but the two numbers come before
    // the name: the start sign's lines "새싹로", "1", "9" are stored here as "1", "9", "새싹로".
    case Verifier::RNS_InpErr_Target_RNS_End:
      return {{900, 260}, kRoadNameBlue,
              {{"시작 번호", {-200, -80}, {240, 70}, 5, 40, 30}, {"끝 번호", {200, -80}, {240, 70}, 5, 40, 30},
               {"도로명", {0, 40}, {760, 120}, 8, 80, 54}}};
    case Verifier::RNS_InpErr_Target_RNS_Bidirectional:
      return {{960, 220}, kRoadNameBlue,
              {{"왼쪽 번호", {-370, 0}, {180, 90}, 4, 44, 32}, {"도로명", {0, 0}, {520, 130}, 8, 80, 54},
               {"오른쪽 번호", {370, 0}, {180, 90}, 4, 44, 32}}};
    case Verifier::RNS_InpErr_Target_RNS_Forward:
      return {{900, 260}, kRoadNameBlue,
              {{"도로명", {-90, 40}, {600, 120}, 8, 80, 54}, {"끝 번호", {330, 40}, {180, 90}, 5, 44, 32},
               {"현재 번호", {-90, -80}, {240, 70}, 5, 40, 30}}};
    case Verifier::RNS_InpErr_Target_FCL_NationalCode:
      return {{700, 300}, kFacilityYellow,
              {{"지점 이름", {0, 70}, {620, 90}, 10, 48, 34}, {"국가지점번호", {0, -60}, {620, 110}, 14, 56, 40}}};
    case Verifier::RNS_InpErr_Target_FCL_BaseNumber:
      return {{560, 300}, kFacilityYellow, {{"도로명", {0, 70}, {480, 90}, 8, 44, 32}, {"기초번호", {0, -50}, {480, 130}, 5, 90, 60}}};
    case Verifier::RNS_InpErr_Target_BNS_Residental:
      return {{520, 320}, kBuildingBlue, {{"도로명", {0, 80}, {440, 80}, 8, 40, 30}, {"건물번호", {0, -50}, {440, 150}, 5, 104, 70}}};
    default:
      return {{560, 300}, kBuildingBlue, {{"도로명", {0, 80}, {480, 80}, 8, 40, 30}, {"건물번호", {0, -50}, {480, 150}, 5, 104, 70}}};
  }
}

}  // namespace Plimora
