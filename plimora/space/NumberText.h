// NumberText: numbers as the space model writes them in texts (OBJ and MTL lines, record
// descriptions): the shortest decimal that reads back to the same float, "." as the decimal point.
// Pure functions; any thread.
#pragma once

#include <charconv>
#include <string>

namespace ZARARezaz {

inline void AppendNumber(std::string& out, float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  out.append(text, written.ptr);
}

inline void AppendNumber(std::string& out, int value) {
  char text[16];
  const auto written = std::to_chars(text, text + sizeof text, value);
  out.append(text, written.ptr);
}

inline std::string NumberText(float value) {
  std::string out;
  AppendNumber(out, value);
  return out;
}

// As the platform the files come from prints a flag.
inline const char* FlagText(bool value) { return value ? "True" : "False"; }

}  // namespace ZARARezaz
