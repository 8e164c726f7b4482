// MissionState: where the user stands with a mission, by its backend codes. Constants; any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace Plimora {

enum class MissionState : std::int32_t { Done = 7101, Doing = 7102, Todo = 7103 };

// Empty for a value that is no member.
constexpr std::string_view MemberName(MissionState state) {
  switch (state) {
    case MissionState::Done: return "Done";
    case MissionState::Doing: return "Doing";
    case MissionState::Todo: return "Todo";
  }
  return {};
}

}  // namespace Plimora
