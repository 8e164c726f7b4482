// RecordedRequest: one request as the dev backend received it, kept for tests to read.
// Plain value copied out of the RequestLog; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Plimora::Dev {

using NameValues = std::vector<std::pair<std::string, std::string>>;

struct FilePart {
  std::string name;
  std::string filename;
  std::string contentType;
  std::string bytes;
};

struct RecordedRequest {
  std::string method;
  // Without the leading "/": "Account/GetLobbyInfo", "files/bundles/base".
  std::string path;
  NameValues headers;
  NameValues query;
  // URL-encoded fields, or the text parts of a multipart form, in the order sent.
  NameValues form;
  // Multipart parts that carry a file name.
  std::vector<FilePart> files;
  // The body as sent; empty for multipart forms, whose content is in form and files.
  std::string body;

  // Header names compare without case; the first match wins.
  std::optional<std::string> Header(std::string_view name) const;
  std::optional<std::string> Query(std::string_view name) const;
  std::optional<std::string> Field(std::string_view name) const;
  // A field holding a whole decimal number; none when it is missing, empty or anything else.
  std::optional<int> IntField(std::string_view name) const;
  // The same for a query parameter.
  std::optional<int> IntQuery(std::string_view name) const;
  const FilePart* File(std::string_view name) const;
  // The text after "Bearer " of the "Authorization" header; empty for "Bearer " alone.
  std::optional<std::string> BearerToken() const;
  // About the bytes it holds.
  std::size_t Bytes() const;
};

}  // namespace Plimora::Dev
