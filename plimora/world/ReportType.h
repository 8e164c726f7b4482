// ReportType: the reason a user gives for reporting a video, and the report code the backend knows
// it by ("4801" to "4804"). Constants; any thread.
#pragma once

#include <cstdint>
#include <string>

namespace Plimora {

enum class ReportType : std::int32_t { type1 = 0, type2 = 1, type3 = 2, type4 = 3 };

// Empty for a value that is no member.
inline std::string ReportCode(ReportType type) {
  const auto index = static_cast<std::int32_t>(type);
  if (index < 0 || index > 3) return {};
  return std::to_string(4801 + index);
}

}  // namespace Plimora
