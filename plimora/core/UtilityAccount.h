// UtilityAccount: the shared helpers the account requests use — the device information the sign-in
// and phone requests send, the app's device type code, and the phone-number check and mask. No
// state; main thread.
//
//   UtilityAccount::DeviceInfo device = UtilityAccount::GetDeviceInfo();
//   label = UtilityAccount::ConvertToPhoneNumHideFormat("01012345678");   // "010-12**-*678"
#pragma once

#include <string>
#include <string_view>

namespace Plimora {

class UtilityAccount {
 public:
  struct DeviceInfo {
    std::string deviceName;         // the device model
    std::string deviceVersionName;  // the operating system's own text
    std::string deviceTypeCode;     // GetAppTypeCode()
  };

  static std::string GetAppTypeCode() { return "1501"; }
  static DeviceInfo GetDeviceInfo();

  // Exactly 11 characters starting "010", each a digit or '*' (a masked number still counts).
  static bool IsPhoneNumber(std::string_view phoneNumber);
  // 3-4-4 groups with the sixth to eighth digits hidden; anything that is no phone number comes back
  // as it was.
  static std::string ConvertToPhoneNumHideFormat(std::string_view phoneNum);
};

}  // namespace Plimora
