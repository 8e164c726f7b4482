// RoadNameAddressVerifier: the rules of the road-name address system for one placed sign: the sign
// type by its blueprint path, and the error flags of its road name and numbers. Static, stateless;
// any thread.
//
//   int flags = RoadNameAddressVerifier::VerifyRnSInpErr(RNS_InpErr_Target_RNS_Start, "새싹로", 1, 3, {});
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plimora {

// One sign's address lines as the verifier reads them; zeroed before it is filled.
struct SignInfoWendle {
  std::optional<std::string> strAssetPath;
  std::optional<std::string> strRoadName;
  int nNum1 = 0;
  int nNum2 = 0;
  std::optional<std::string> strObjectName;
};

class RoadNameAddressVerifier {
 public:
  enum RNS_InpErr_Target : int {
    RNS_InpErr_Target_Undefined = 0,
    RNS_InpErr_Target_BNS_General = 1,
    RNS_InpErr_Target_BNS_Residental = 2,
    RNS_InpErr_Target_BNS_Governmet = 3,
    RNS_InpErr_Target_BNS_Curtural = 4,
    RNS_InpErr_Target_FCL_BaseNumber = 11,
    RNS_InpErr_Target_FCL_ObjectAddress = 12,
    RNS_InpErr_Target_FCL_NationalCode = 13,
    RNS_InpErr_Target_RNS_Start = 21,
    RNS_InpErr_Target_RNS_End = 22,
    RNS_InpErr_Target_RNS_Bidirectional = 23,
    RNS_InpErr_Target_RNS_Forward = 24,
  };
  enum RNS_InpErr_Type : int {
    RNS_InpErr_NoError = 0,
    RNS_InpErr_RoadName_No_Name = 1,
    RNS_InpErr_RoadName_No_Blank = 2,
    RNS_InpErr_RoadName_Bad_Last_Letter = 4,
    RNS_InpErr_BuildingNumber_BadInput = 8,
    RNS_InpErr_BuildingNumber_OddEven = 16,
    RNS_InpErr_BuildingNumber_NieghborDiff4 = 32,
    RNS_InpErr_BuildingNumber_EndValue = 64,
    RNS_InpErr_Max_Enumerator = 128,
    RNS_InpErr_All = -1,
  };

  static int RNS_BlueprintPathToSignTypeEnum(std::string_view blueprintPath);
  // The empty text for a value no sign carries.
  static std::string_view RNS_SignTypeEnumToBlueprintPath(int signTypeEnum);
  static int VerifyRnSInpErr(int type, const std::optional<std::string>& strRoadname, int nNum1, int nNum2,
                             const std::optional<std::string>& strObjectName);
  // One result per record, in order, each of the type its blueprint path names.
  static std::vector<int> VerifyRnSArray(const std::vector<SignInfoWendle>& targetArray);
  // Where the first error stands in the order 1, 2, 4, ... 64: the picture and colour of a wrong
  // sign; 0 for -1.
  static int ErrorIndex(int flags);
};

}  // namespace Plimora
