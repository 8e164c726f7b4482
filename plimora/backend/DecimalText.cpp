/*
 * Converts between decimal text and 32-bit codes, strict when reading and padding when writing.
 */
#include "plimora/backend/DecimalText.h"

#include <charconv>
#include <cstdlib>

namespace Plimora::Network {

std::optional<std::int32_t> DecimalText::Parse(std::string_view text) {
  // from_chars takes a leading minus itself, so "-1" has to be refused here.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "1 " and "12x"; the error check refuses 2147483648.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string DecimalText::FourDigits(std::int32_t code) {
  // Through 64 bits, so the lowest 32-bit value has a magnitude too.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(code)));
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return code < 0 ? "-" + digits : digits;
}

}  // namespace Plimora::Network
