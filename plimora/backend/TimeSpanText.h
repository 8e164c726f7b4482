// TimeSpanText: reads the time spans server records carry as text — hours, minutes and seconds with
// optional days and fraction, "[-][d.]hh:mm:ss[.fffffff]" ("00:01:23.456", "1.02:00:00"). Stateless;
// any thread.
//
//   auto time = TimeSpanText::Parse(entry.missionTime);   // 00:02:05 -> 125 s; nothing for "", null, "abc"
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

class TimeSpanText {
 public:
  // Hours below 24, minutes and seconds below 60; digits of the fraction past the sixth are dropped.
  static std::optional<std::chrono::microseconds> Parse(std::string_view text);
  static std::optional<std::chrono::microseconds> Parse(const OptionalText& text) {
    return text ? Parse(std::string_view(*text)) : std::nullopt;
  }
};

}  // namespace Plimora::Network
