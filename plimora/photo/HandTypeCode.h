// HandTypeCode: the hand a custom emoji's object attaches to, by its backend code. Constants; any
// thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace Plimora {

enum class HandTypeCode : std::int32_t { None = 0, Left = 5801, Right = 5802, Both = 5803 };

// Empty for a value that is no member.
constexpr std::string_view MemberName(HandTypeCode code) {
  switch (code) {
    case HandTypeCode::None: return "None";
    case HandTypeCode::Left: return "Left";
    case HandTypeCode::Right: return "Right";
    case HandTypeCode::Both: return "Both";
  }
  return {};
}

}  // namespace Plimora
