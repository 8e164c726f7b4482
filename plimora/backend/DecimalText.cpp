#include "plimora/backend/DecimalText.h"

#include <charconv>

namespace Plimora::Network {

std::optional<std::int32_t> DecimalText::Parse(std::string_view text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Plimora::Network
