// DateTimeText: reads the dates and times server records carry as text, ISO 8601 with "T" between
// date and time ("2026-12-01T09:30:00", an optional fraction and "Z" or offset dropped) or a space in
// its place. Stateless; any thread.
//
//   std::optional<Engine::LocalDateTime> written = DateTimeText::Parse(post.registrationDatetime);
//   if (!written) return;   // null, empty or not a date
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/LocalDateTime.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

class DateTimeText {
 public:
  // A date alone is midnight; the fraction is kept to the millisecond. Nothing for any other text.
  static std::optional<Engine::LocalDateTime> Parse(std::string_view text);
  static std::optional<Engine::LocalDateTime> Parse(const OptionalText& text) {
    return text ? Parse(std::string_view(*text)) : std::nullopt;
  }
};

}  // namespace Plimora::Network
