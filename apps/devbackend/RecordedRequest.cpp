#include "apps/devbackend/RecordedRequest.h"

#include <algorithm>
#include <charconv>
#include <cctype>

namespace Plimora::Dev {
namespace {

bool SameWithoutCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

std::optional<std::string> Find(const NameValues& values, std::string_view name) {
  for (const auto& [key, value] : values)
    if (key == name) return value;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameWithoutCase(key, name)) return value;
  return std::nullopt;
}

std::optional<std::string> RecordedRequest::Query(std::string_view name) const { return Find(query, name); }

std::optional<std::string> RecordedRequest::Field(std::string_view name) const { return Find(form, name); }

namespace {

std::optional<int> RequestWholeNumber(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> RecordedRequest::IntField(std::string_view name) const { return RequestWholeNumber(Field(name)); }

std::optional<int> RecordedRequest::IntQuery(std::string_view name) const { return RequestWholeNumber(Query(name)); }

const FilePart* RecordedRequest::File(std::string_view name) const {
  auto it = std::find_if(files.begin(), files.end(), [&](const FilePart& f) { return f.name == name; });
  return it == files.end() ? nullptr : &*it;
}

std::optional<std::string> RecordedRequest::BearerToken() const {
  auto value = Header("Authorization");
  if (!value) return std::nullopt;
  // A server may trim "Bearer " down to "Bearer": the client sent no token.
  constexpr std::string_view kScheme = "Bearer";
  if (value->size() < kScheme.size() || !SameWithoutCase(std::string_view(*value).substr(0, kScheme.size()), kScheme))
    return std::nullopt;
  std::string_view rest = std::string_view(*value).substr(kScheme.size());
  if (!rest.empty() && rest.front() != ' ') return std::nullopt;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return std::string(rest);
}

std::size_t RecordedRequest::Bytes() const {
  std::size_t n = method.size() + path.size() + body.size();
  for (const auto* list : {&headers, &query, &form})
    for (const auto& [name, value] : *list) n += name.size() + value.size();
  for (const FilePart& f : files) n += f.name.size() + f.filename.size() + f.contentType.size() + f.bytes.size();
  return n;
}

}  // namespace Plimora::Dev
