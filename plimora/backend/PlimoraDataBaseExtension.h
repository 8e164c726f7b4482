// PlimoraDataBaseExtension: the success test of an envelope code and the "Y"/"N" conventions of forms
// and replies. Stateless; any thread.
//
//   form.push_back({"readYn", PlimoraDataBaseExtension::BoolToString(read)});
//   bool inUse = PlimoraDataBaseExtension::StringToBool(reply->result, false);
#pragma once

#include <cstdint>
#include <string>

#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

class PlimoraDataBaseExtension {
 public:
  static constexpr std::int32_t kSuccessCode = 200;

  static bool IsValid(std::int32_t code) { return code == kSuccessCode; }
  static std::string BoolToString(bool value) { return value ? "Y" : "N"; }
  // defaultValue for null or empty; otherwise true exactly for "Y" (case matters).
  static bool StringToBool(const OptionalText& text, bool defaultValue);
  static bool ToBool(char value) { return value == 'Y'; }
  static char ToChar(bool value) { return value ? 'Y' : 'N'; }
};

}  // namespace Plimora::Network
