// JsonDocument: JSON text parsed once into a flat tape that JsonNode reads in place, with no tree of
// values: the read path of Json::FromJson. It accepts and refuses exactly what Json::Parse does (one
// value, whitespace around it, a leading byte-order mark, the depth limit, UTF-8 only) and fails with
// the same message and place. Owns its tape; move-only. Parse and destroy it on one thread.
//
//   Engine::Result<Engine::JsonDocument> doc = Engine::JsonDocument::Parse(body);
//   if (!doc) return doc.status();
//   Engine::JsonNode root = doc->Root();
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/json/JsonNode.h"

namespace Engine {

class JsonDocument {
 public:
  static Result<JsonDocument> Parse(std::string_view text);
  // The way taken when the fast parser refuses the text: the JSON library's event parser laying out the
  // same tape. For tests that hold the two ways to one result.
  static Result<JsonDocument> TEST_ParseByEvents(std::string_view text);

  JsonDocument(JsonDocument&& other) noexcept;
  JsonDocument& operator=(JsonDocument&& other) noexcept;
  ~JsonDocument();

  JsonNode Root() const { return JsonNode(tape_, strings_, 1); }

 private:
  struct Storage;

  JsonDocument(std::unique_ptr<Storage> storage, const std::uint64_t* tape, const char* strings);
  static Result<JsonDocument> ParseByEvents(std::string_view text, std::unique_ptr<Storage> storage);

  std::unique_ptr<Storage> storage_;
  const std::uint64_t* tape_ = nullptr;
  const char* strings_ = nullptr;
};

}  // namespace Engine
