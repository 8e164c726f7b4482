/*
 * Stateless helpers that read the kernel's system names and check and mask phone numbers; masking
 * relies on the check for its fixed positions.
 */
#include "plimora/core/UtilityAccount.h"

#include <sys/utsname.h>

#include <algorithm>

namespace Plimora {

UtilityAccount::DeviceInfo UtilityAccount::GetDeviceInfo() {
  // The engine knows no device model yet; the kernel's own names stand in for it on Linux.
  DeviceInfo info;
  info.deviceTypeCode = GetAppTypeCode();
  utsname system{};
  if (uname(&system) == 0) {
    info.deviceName = system.machine;
    info.deviceVersionName = std::string(system.sysname) + " " + system.release;
  } else {
    info.deviceName = "unknown";
    info.deviceVersionName = "unknown";
  }
  return info;
}

bool UtilityAccount::IsPhoneNumber(std::string_view phoneNumber) {
  return phoneNumber.size() == 11 && phoneNumber.substr(0, 3) == "010" &&
         std::all_of(phoneNumber.begin(), phoneNumber.end(), [](char c) { return (c >= '0' && c <= '9') || c == '*'; });
}

// "01012345678" becomes "01012***678", then "010-12***678", then "010-12**-*678". The second
// insert position, 8, already counts the first dash, so the two inserts cannot be swapped.
std::string UtilityAccount::ConvertToPhoneNumHideFormat(std::string_view phoneNum) {
  if (!IsPhoneNumber(phoneNum)) return std::string(phoneNum);
  std::string masked = std::string(phoneNum.substr(0, 5)) + "***" + std::string(phoneNum.substr(8));
  masked.insert(3, "-");
  masked.insert(8, "-");
  return masked;
}

}  // namespace Plimora
