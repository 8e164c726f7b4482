// UrlEncoding: percent-encoding of texts for URL queries and URL-encoded form bodies. Bytes are
// taken as they are (UTF-8 for our texts, Korean included); letters, digits and "-._~" stay, every
// other byte becomes %XX with upper-case hex. Pure functions; any thread.
//
//   Engine::UrlEncoding::EscapeQueryValue("서울 시청") == "%EC%84%9C%EC%9A%B8%20%EC%8B%9C%EC%B2%AD"
//   Engine::UrlEncoding::EscapeFormValue("a b&c")   == "a+b%26c"
#pragma once

#include <string>
#include <string_view>

namespace Engine::UrlEncoding {

// For a query value or a path segment: a space is %20.
std::string EscapeQueryValue(std::string_view text);
// For a field name or value of an application/x-www-form-urlencoded body: a space is "+".
std::string EscapeFormValue(std::string_view text);
// The reverse: each well-formed %XX becomes its byte, anything else stays as it is; the form kind also
// reads "+" as a space.
std::string UnescapeQueryValue(std::string_view text);
std::string UnescapeFormValue(std::string_view text);

}  // namespace Engine::UrlEncoding
