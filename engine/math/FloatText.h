// Hashing and printing of small float tuples, shared by the vector, quaternion and colour types.
// Pure functions; any thread may call them.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

namespace Engine {

// Combines the exact bit patterns; approximately equal values may hash apart.
inline std::size_t HashFloats(std::initializer_list<float> values) {
  std::size_t h = 0;
  for (float v : values) h ^= std::hash<float>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// "(1.00, 2.00)" style: prefix, then the values with the given decimals, comma separated, in parentheses.
std::string FormatFloats(const char* prefix, std::initializer_list<float> values, int decimals);

}  // namespace Engine
