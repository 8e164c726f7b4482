/*
 * Cleans label text and decides from the cleaned form whether it holds a link and whether that
 * link may be opened. Both checks call RemoveHtmlLikeTags first, so they see neither tags nor
 * spaces. The first searches for a link inside the text, while the second demands that the whole
 * text be one https address.
 */
#include "plimora/core/UITextUtilities.h"

#include <cctype>
#include <regex>

namespace Plimora {
namespace {

bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The prefix must be in lower case, since only the text's characters are lowered before comparing.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

std::string UITextUtilities::RemoveHtmlLikeTags(std::string_view str) {
  std::string out;
  out.reserve(str.size());
  std::size_t i = 0;
  while (i < str.size()) {
    if (str[i] == '<') {
      // Whichever comes first decides: a line feed before any ">" makes this "<" ordinary text,
      // which is kept.
      const std::size_t close = str.find_first_of(">\n", i + 1);
      if (close != std::string_view::npos && str[close] == '>') {
        i = close + 1;
        continue;
      }
    }
    // Only plain spaces go here; a tab or line break inside the text stays, and the trim below
    // takes those at the ends.
    if (str[i] != ' ') out.push_back(str[i]);
    ++i;
  }
  std::size_t begin = 0, end = out.size();
  while (begin < end && IsTrimmed(out[begin])) ++begin;
  while (end > begin && IsTrimmed(out[end - 1])) --end;
  return out.substr(begin, end - begin);
}

bool UITextUtilities::hasLinkText(std::string_view str) {
  static const std::regex hostFirst(R"((^|[\n ])((www|ftp)\.[^ ,"\s<]*))", std::regex::icase);
  static const std::regex schemeFirst(R"((^|[\n ])((http://www\.|http://|https://)[^ ,"\s<]*))", std::regex::icase);
  // With the spaces gone, a link after a space now sits inside a word and is not found; one after
  // a line feed still is.
  const std::string text = RemoveHtmlLikeTags(str);
  return std::regex_search(text, hostFirst) || std::regex_search(text, schemeFirst);
}

std::optional<std::string> UITextUtilities::ToOpenableLink(std::string_view str) {
  std::string link = RemoveHtmlLikeTags(str);
  constexpr std::string_view kScheme = "https://";
  if (!StartsWithNoCase(link, kScheme)) return std::nullopt;
  const std::string_view rest = std::string_view(link).substr(kScheme.size());
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, hostEnd);
  // In an address the part before "@" is user information and the real host follows it, so the
  // host shown first would not be the one opened.
  if (host.empty() || host.find('@') != std::string_view::npos) return std::nullopt;
  // Read as unsigned, so UTF-8 bytes from 0x80 up do not turn negative and fall under the 0x20
  // limit.
  for (unsigned char c : link)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return std::nullopt;
  return link;
}

}  // namespace Plimora
