// SpaceAddress: the hierarchy addresses markers and transitions are tied by: parts joined by ">",
// an index part being a decimal integer. Pure functions; any thread.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "plimora/space/UtilHierarchy.h"

namespace ZARARezaz {

inline std::vector<std::string_view> SplitAddress(std::string_view address) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = address.find(UtilHierarchy::DIVIDER, start)) != std::string_view::npos; start = at + 1)
    parts.push_back(address.substr(start, at - start));
  parts.push_back(address.substr(start));
  return parts;
}

// None for a part that is not a decimal integer as a whole.
inline std::optional<int> AddressIndex(std::string_view part) {
  int value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
  return value;
}

}  // namespace ZARARezaz
