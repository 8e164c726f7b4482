// DecimalText: reads the decimal texts in which server records carry codes and counts ("0905",
// "12"), and writes codes in the four digits forms send. Stateless; any thread.
//
//   std::int32_t clicks = DecimalText::ToInt(user.clickCount);   // 0 for null, empty or not digits
//   form.push_back({"assetTypeCode", DecimalText::FourDigits(791)});   // "0791"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

class DecimalText {
 public:
  // Digits only (leading zeros allowed) that fit 32 bits; nothing otherwise.
  static std::optional<std::int32_t> Parse(std::string_view text);
  static std::optional<std::int32_t> Parse(const OptionalText& text) {
    return text ? Parse(std::string_view(*text)) : std::nullopt;
  }
  // 0 where Parse gives nothing.
  static std::int32_t ToInt(const OptionalText& text) { return Parse(text).value_or(0); }
  // At least four digits, zeros in front; a minus sign stays before them (-3 is "-0003").
  static std::string FourDigits(std::int32_t code);
};

}  // namespace Plimora::Network
