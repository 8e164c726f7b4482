/*
 * Cuts version texts at their dots and compares them number by number, stopping at the first
 * difference.
 */
#include "plimora/core/VersionText.h"

#include <algorithm>
#include <charconv>

namespace Plimora {
namespace {

std::optional<long long> PartValue(const std::vector<std::string_view>& parts, std::size_t i) {
  // The first character must be a digit because from_chars accepts a leading minus; "-2" is turned
  // away here.
  if (i >= parts.size() || parts[i].empty() || parts[i].front() < '0' || parts[i].front() > '9') return std::nullopt;
  const std::string_view part = parts[i];
  long long value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  // Catches trailing text, as in "3-dev", and numbers too large for long long.
  if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string_view> SplitVersion(std::string_view version) {
  std::vector<std::string_view> parts;
  while (parts.size() < 2) {
    const std::size_t dot = version.find('.');
    if (dot == std::string_view::npos) break;
    parts.push_back(version.substr(0, dot));
    version.remove_prefix(dot + 1);
  }
  // The rest goes in whole, so an empty text still gives one part.
  parts.push_back(version);
  return parts;
}

std::optional<int> CompareVersions(std::string_view a, std::string_view b, int count) {
  const std::vector<std::string_view> left = SplitVersion(a);
  const std::vector<std::string_view> right = SplitVersion(b);
  const std::size_t n = static_cast<std::size_t>(std::clamp(count, 0, 3));
  for (std::size_t i = 0; i < n; ++i) {
    const std::optional<long long> x = PartValue(left, i);
    const std::optional<long long> y = PartValue(right, i);
    // Missing and unreadable parts look alike here, and only parts that are reached count.
    if (!x || !y) return std::nullopt;
    if (*x != *y) return *x < *y ? -1 : 1;
  }
  return 0;
}

}  // namespace Plimora
