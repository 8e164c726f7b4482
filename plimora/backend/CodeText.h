// CodeText: the getters of server records over codes and numbers that travel as decimal text. Those
// with a default give it for null, empty or non-numeric text and for a number that is no member;
// those without one throw std::invalid_argument (a format error) for such text. Any thread.
//
//   MissionTypeCode missionType() const { return CodeText::Or(missionTypeCode, MissionTypeCode::Daily); }
//   std::int32_t feelCodeInt() const { return CodeText::Int(feelCode); }
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

class CodeText {
 public:
  // The whole text as a decimal integer, a leading '-' allowed.
  static std::optional<std::int32_t> Parse(const OptionalText& text) {
    if (!text || text->empty()) return std::nullopt;
    std::int32_t value = 0;
    const char* end = text->data() + text->size();
    auto [at, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
  }
  static std::int32_t IntOr(const OptionalText& text, std::int32_t fallback) { return Parse(text).value_or(fallback); }
  static std::int32_t Int(const OptionalText& text) {
    std::optional<std::int32_t> value = Parse(text);
    if (!value) throw std::invalid_argument("not a decimal number: \"" + text.value_or("") + "\"");
    return *value;
  }
  // The member of that number (MemberName names it), else the fallback.
  template <class E>
  static E Or(const OptionalText& text, E fallback) {
    std::optional<std::int32_t> value = Parse(text);
    return value ? MemberOr(*value, fallback) : fallback;
  }
  template <class E>
  static E MemberOr(std::int32_t value, E fallback) {
    const E member = static_cast<E>(value);
    return MemberName(member).empty() ? fallback : member;
  }
};

}  // namespace Plimora::Network
