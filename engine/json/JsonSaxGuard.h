// JsonSaxGuard: what every handler of the JSON library's event parser shares here: the depth limit and
// the place and text of the first syntax error, turned into a Status. A handler owns one; single thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/json/JsonValue.h"

namespace Engine {

class JsonSaxGuard {
 public:
  // Call on each opening and closing bracket; false stops the parse.
  bool Deeper();
  bool Shallower() {
    --depth_;
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
    failed_ = true;
    position_ = position;
    message_ = error.what();
    return false;
  }

  // Why the parse of text stopped: Malformed with the offending byte's place, or the depth limit.
  Status Failure(std::string_view text) const;

 private:
  int depth_ = 0;
  bool failed_ = false;
  std::size_t position_ = 0;
  std::string message_;
};

}  // namespace Engine
