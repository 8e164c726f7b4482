// ClassMission: one class mission of an education town as the signed-in user sees it: the
// backend's mission number, its texts and the user's progress. A plain value; main thread only.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace Plimora {

struct ClassMission {
  // The backend's status codes; None marks a mission that cannot be played in the loaded town.
  enum class States : std::int32_t { None = 0, Mission = 8701, InProgress = 8702, Complete = 8703 };

  std::int32_t id = 0;
  std::string name;
  std::string description;
  States state = States::None;

  // A status code text as its number; 0 for text that is no decimal number.
  static States GetState(std::string_view statusCode) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(statusCode.data(), statusCode.data() + statusCode.size(), value);
    return static_cast<States>(error == std::errc() && end == statusCode.data() + statusCode.size() ? value : 0);
  }
};

}  // namespace Plimora
