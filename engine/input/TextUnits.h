// TextUnits: UTF-8 text seen as code points and measured in UTF-16 units, the unit in which the app's
// character limits and lengths are counted ("안녕" is 2 units, an emoji 2). Stateless; any thread.
//
//   Engine::TextUnits::Utf16Length("abc");              // 3
//   Engine::TextUnits::TruncateUtf16("안녕하세요", 2);  // "안녕"
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::TextUnits {

// Bytes that are not valid UTF-8 decode to U+FFFD, one per byte.
std::vector<char32_t> Decode(std::string_view utf8);
void Append(std::string& out, char32_t codePoint);
std::string Encode(const std::vector<char32_t>& codePoints);
int Utf16Length(std::string_view utf8);
int Utf16Length(char32_t codePoint);
// The longest prefix of at most maxUnits UTF-16 units that does not split a code point.
std::string TruncateUtf16(std::string_view utf8, int maxUnits);

}  // namespace Engine::TextUnits
