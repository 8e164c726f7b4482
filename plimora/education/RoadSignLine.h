// RoadSignLine: how a road sign breaks a line that is longer than its label holds: once, after the
// label's limit, counted in the app's characters (UTF-16 units) and never inside one. Stateless; any
// thread.
//
//   RoadSignLine::Break("가나다라", 3);   // "가나다\n라"
#pragma once

#include <string>
#include <string_view>

#include "engine/input/TextUnits.h"

namespace Plimora {

struct RoadSignLine {
  static bool Overflows(std::string_view line, int limit) {
    return limit > 0 && Engine::TextUnits::Utf16Length(line) > limit;
  }
  // The first `limit` characters, a line break, then all the rest; the line itself when it fits
  // (or without a limit).
  static std::string Break(std::string_view line, int limit) {
    if (!Overflows(line, limit)) return std::string(line);
    const std::string head = Engine::TextUnits::TruncateUtf16(line, limit);
    return head + "\n" + std::string(line.substr(head.size()));
  }
};

}  // namespace Plimora
