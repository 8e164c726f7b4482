// UserCode: the text codes of the account model that sign-up and the phone check send. Constants.
#pragma once

#include <string_view>

namespace Plimora {

struct UserCode {
  static constexpr std::string_view USER_STATE_NORMAL = "0101";
  static constexpr std::string_view USER_STATE_SLEEP = "0102";
  static constexpr std::string_view OVER_14 = "0201";
  // Under 14, signed up with a verified guardian.
  static constexpr std::string_view DOWN_14 = "0202";
  static constexpr std::string_view TWIN_HOME = "0301";
  static constexpr std::string_view TEMPLATE_HOME = "0302";
  // Purposes of a phone code.
  static constexpr std::string_view SIGN_UP_CODE = "1901";
  static constexpr std::string_view CHANGE_PHONENUM_CODE = "1902";
  static constexpr std::string_view CHANGE_PASSWORD_CODE = "1903";
  static constexpr std::string_view PASSWORD_RESET_CODE = "1904";
};

}  // namespace Plimora
