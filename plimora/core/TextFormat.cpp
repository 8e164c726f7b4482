/*
 * Expands numbered placeholders in one left-to-right pass over the format; inserted values go
 * straight to the output and are not scanned again, so braces inside a value stay as they are.
 */
#include "plimora/core/TextFormat.h"

#include <cctype>
#include <vector>

#include "engine/core/Log.h"

namespace Plimora {

std::string TextFormat::Format(std::string_view format, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> args(values);
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are taken before placeholders: "{{0}}" becomes "{", then "0", then "}", and
    // no value is used.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    std::size_t end = i + 1;
    std::size_t index = 0;
    while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end])))
      index = index * 10 + static_cast<std::size_t>(format[end++] - '0');
    // Without digits or a closing brace only the "{" is copied, and the scan goes on with the
    // character after it.
    if (end == i + 1 || end >= format.size() || format[end] != '}') {
      out += c;
      continue;
    }
    if (index < args.size()) {
      out += args[index];
    } else {
      Engine::Debug::LogError("TextFormat: no value for {" + std::to_string(index) + "} in \"" + std::string(format) +
                              "\"");
      out.append(format.substr(i, end - i + 1));
    }
    // Stops on the closing brace; the loop's own increment steps past it.
    i = end;
  }
  return out;
}

}  // namespace Plimora
