#include "engine/net/Redaction.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine::Redaction {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Query values end at the next '&' or at the fragment.
std::string RedactQuery(std::string_view query) {
  std::string out;
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = std::min(query.find('&', start), query.size());
    std::string_view pair = query.substr(start, end - start);
    std::size_t eq = pair.find('=');
    out += pair.substr(0, eq);
    if (eq != std::string_view::npos) {
      out += '=';
      out += kRedacted;
    }
    if (end == query.size()) break;
    out += '&';
    start = end + 1;
  }
  return out;
}

}  // namespace

bool IsSecretHeader(std::string_view name) {
  static constexpr std::array<std::string_view, 7> kWords = {"auth",   "cookie",   "token",  "key",
                                                             "secret", "password", "session"};
  const std::string lower = Lower(name);
  return std::any_of(kWords.begin(), kWords.end(), [&](std::string_view w) { return lower.find(w) != lower.npos; });
}

std::string Headers(const HeaderList& headers) {
  std::string out;
  for (const auto& [name, value] : headers) {
    if (!out.empty()) out += ", ";
    out += name;
    out += ": ";
    out += IsSecretHeader(name) ? std::string(kRedacted) : value;
  }
  return out;
}

std::string Url(std::string_view url) {
  std::string out;
  std::size_t authority = url.find("://");
  std::size_t hostStart = authority == url.npos ? 0 : authority + 3;
  std::size_t authorityEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
  std::size_t at = url.substr(hostStart, authorityEnd - hostStart).rfind('@');
  out += url.substr(0, hostStart);
  out += url.substr(at == url.npos ? hostStart : hostStart + at + 1,
                    authorityEnd - hostStart - (at == url.npos ? 0 : at + 1));
  std::string_view rest = url.substr(authorityEnd);
  std::size_t hash = std::min(rest.find('#'), rest.size());
  std::size_t question = rest.substr(0, hash).find('?');
  if (question == rest.npos) {
    out += rest.substr(0, hash);
  } else {
    out += rest.substr(0, question + 1);
    out += RedactQuery(rest.substr(question + 1, hash - question - 1));
  }
  return out;
}

std::string Form(const WebForm& form) {
  std::string out;
  for (const WebForm::Part& p : form.parts()) {
    if (!out.empty()) out += ", ";
    out += p.name;
    if (p.isFile) out += ": " + p.fileName;
    out += " (" + std::to_string(p.isFile ? p.data.size() : p.value.size()) + " bytes)";
  }
  return out;
}

}  // namespace Engine::Redaction
