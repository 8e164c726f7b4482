// MissionTypeCode: the kinds of achievement mission, by their backend codes. Constants; any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace Plimora {

enum class MissionTypeCode : std::int32_t { Daily = 6701, Challenge = 6702, Season = 6703 };

// Empty for a value that is no member.
constexpr std::string_view MemberName(MissionTypeCode code) {
  switch (code) {
    case MissionTypeCode::Daily: return "Daily";
    case MissionTypeCode::Challenge: return "Challenge";
    case MissionTypeCode::Season: return "Season";
  }
  return {};
}

}  // namespace Plimora
