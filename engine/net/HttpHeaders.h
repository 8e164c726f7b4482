// HttpHeaders: the rules for header names and values that requests and responses share: names
// compare without case, a name is an HTTP token, a value holds no CR, LF or NUL (which would let it
// write lines of its own). Pure functions; any thread.
#pragma once

#include <string_view>

namespace Engine::HttpHeaders {

bool SameName(std::string_view a, std::string_view b);
bool IsValidName(std::string_view name);
bool IsValidValue(std::string_view value);

}  // namespace Engine::HttpHeaders
