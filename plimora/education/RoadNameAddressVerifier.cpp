/*
 * Judges a sign in two steps: its blueprint path gives a type code, and the type decides which
 * rules its name and numbers must pass. Broken rules are gathered as bits of one int, though some
 * faults return at once because the later rules would have nothing sound to work on. ErrorIndex
 * then reduces the bits to a single index for display.
 */
#include "plimora/education/RoadNameAddressVerifier.h"

#include <cstdlib>
#include <utility>

namespace Plimora {

namespace {

// Searched from either side by the two lookups, so paths and codes must each stay unique. The
// check relies on the ranges: codes up to 20 carry one number, those above carry two.
constexpr std::pair<std::string_view, int> kRoadSignPaths[] = {
    {"Basic/2804_Roads/RoadName/Sign/Road_Sign08", 1},  {"Basic/2804_Roads/RoadName/Sign/Road_Sign01", 2},
    {"Basic/2804_Roads/RoadName/Sign/Road_Sign06", 3},  {"Basic/2804_Roads/RoadName/Sign/Road_Sign07", 4},
    {"Basic/2804_Roads/RoadName/Sign/Road_Sign11", 11}, {"Basic/2804_Roads/RoadName/Sign/Road_Sign09", 12},
    {"Basic/2804_Roads/RoadName/Sign/Road_Sign10", 13}, {"Basic/2804_Roads/RoadName/Sign/Road_Sign02", 21},
    {"Basic/2804_Roads/RoadName/Sign/Road_Sign03", 22}, {"Basic/2804_Roads/RoadName/Sign/Road_Sign05", 23},
    {"Basic/2804_Roads/RoadName/Sign/Road_Sign04", 24},
};

std::string_view TrimRoadName(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Characters, not bytes: the names are Korean.
std::size_t RoadNameLength(std::string_view text) {
  std::size_t count = 0;
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so the nine bytes of "새싹로" give
  // 3.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

int RoadNameAddressVerifier::RNS_BlueprintPathToSignTypeEnum(std::string_view blueprintPath) {
  for (const auto& [path, type] : kRoadSignPaths)
    if (path == blueprintPath) return type;
  return RNS_InpErr_Target_Undefined;
}

std::string_view RoadNameAddressVerifier::RNS_SignTypeEnumToBlueprintPath(int signTypeEnum) {
  for (const auto& [path, type] : kRoadSignPaths)
    if (type == signTypeEnum) return path;
  return {};
}

std::vector<int> RoadNameAddressVerifier::VerifyRnSArray(const std::vector<SignInfoWendle>& targetArray) {
  std::vector<int> results;
  results.reserve(targetArray.size());
  for (const SignInfoWendle& sign : targetArray)
    results.push_back(VerifyRnSInpErr(RNS_BlueprintPathToSignTypeEnum(sign.strAssetPath.value_or("")),
                                      sign.strRoadName, sign.nNum1, sign.nNum2, sign.strObjectName));
  return results;
}

int RoadNameAddressVerifier::ErrorIndex(int flags) {
  // Both 0 and -1 give index 0, the same as flag 1, so a caller must look at the flags themselves
  // to know whether there is an error.
  if (flags <= 0) return 0;
  int index = 0;
  while (index < 6 && (flags & (1 << index)) == 0) ++index;
  return index;
}

int RoadNameAddressVerifier::VerifyRnSInpErr(int type, const std::optional<std::string>& strRoadname, int nNum1,
                                             int nNum2, const std::optional<std::string>& strObjectName) {
  // Tested first: a missing object name gives 1 alone, whatever the road name and number are.
  if (type == RNS_InpErr_Target_FCL_ObjectAddress && strObjectName.value_or("").empty())
    return RNS_InpErr_RoadName_No_Name;
  // This type needs just a non-empty name and a number from 1 up; an empty name with 0 gives 1 | 8
  // = 9. The name is neither trimmed nor checked for its ending.
  if (type == RNS_InpErr_Target_FCL_NationalCode)
    return (strRoadname.value_or("").empty() ? RNS_InpErr_RoadName_No_Name : 0) |
           (nNum1 < 1 ? RNS_InpErr_BuildingNumber_BadInput : 0);
  // Held here: a view into value_or's temporary would outlive it.
  const std::string given = strRoadname.value_or("");
  const std::string_view name = TrimRoadName(given);
  if (RoadNameLength(name) < 2) return RNS_InpErr_RoadName_No_Name;
  int flags = RNS_InpErr_NoError;
  // The ends are already trimmed, so a blank found here stands inside the name.
  if (name.find(' ') != std::string_view::npos) flags |= RNS_InpErr_RoadName_No_Blank;
  if (!name.ends_with("길") && !name.ends_with("로")) flags |= RNS_InpErr_RoadName_Bad_Last_Letter;
  if (nNum1 < 1) return flags | RNS_InpErr_BuildingNumber_BadInput;
  if (type <= 20) return flags;
  if (nNum2 < 1) return flags | RNS_InpErr_BuildingNumber_BadInput;
  // Both numbers must be odd or both even: 1 and 3 pass, 1 and 4 add 16.
  if ((nNum1 + nNum2) % 2 != 0) flags |= RNS_InpErr_BuildingNumber_OddEven;
  switch (type) {
    case RNS_InpErr_Target_RNS_Start:
    case RNS_InpErr_Target_RNS_End:
      // One of the two numbers has to be 1 or 2: 1 and 3 pass, 5 and 7 add 64.
      if (nNum1 != 1 && nNum1 != 2 && nNum2 != 1 && nNum2 != 2) flags |= RNS_InpErr_BuildingNumber_EndValue;
      return flags;
    case RNS_InpErr_Target_RNS_Bidirectional:
      // The numbers must lie exactly 4 apart, in either order: 1 and 5 pass, 1 and 3 add 32.
      if (std::abs(nNum1 - nNum2) != 4) flags |= RNS_InpErr_BuildingNumber_NieghborDiff4;
      return flags;
    case RNS_InpErr_Target_RNS_Forward:
      return flags;
    default:
      // A type above 20 that has no case gives -1, and the flags gathered so far are dropped.
      return RNS_InpErr_All;
  }
}

}  // namespace Plimora
