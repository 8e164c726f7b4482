// QueryField: one field of an awaitable request's form, and the form's field list. A plain value.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Plimora::Network {

// One form field. A null value is left out of the form; a protected one (a cipher text, personal
// data) never shows in a trace, whatever its name.
struct QueryField {
  QueryField(std::string key, std::optional<std::string> value, bool isProtected = false)
      : key(std::move(key)), value(std::move(value)), isProtected(isProtected) {}

  std::string key;
  std::optional<std::string> value;
  bool isProtected;
};
using QueryParameters = std::vector<QueryField>;

}  // namespace Plimora::Network
