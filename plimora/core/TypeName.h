// TypeName<T>(): the simple name of a C++ type, without namespaces ("SceneChangeManager"), as the
// services name their scene objects and the UI manager names a missing panel in its warnings.
// Computed once per type; main thread (the cache is not locked).
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Plimora {

namespace detail {
// The part after the last "::" that is not inside template arguments.
inline std::string SimpleTypeName(std::string_view qualified) {
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < qualified.size(); ++i) {
    const char c = qualified[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') start = i + 2;
  }
  return std::string(qualified.substr(start));
}
}  // namespace detail

template <class T>
const std::string& TypeName() {
  static const std::string name = [] {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    return detail::SimpleTypeName(status == 0 && demangled ? demangled.get() : typeid(T).name());
  }();
  return name;
}

}  // namespace Plimora
