#include "engine/json/JsonDocument.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonTapeBuilder.h"

namespace Engine {

namespace {

// A parser's buffers grow to eight times or so the text it last read. Replies and small files reuse
// the thread's one; a larger text gets a parser of its own, freed with its document.
constexpr std::size_t kKeptCapacity = std::size_t{1} << 20;
constexpr std::size_t kFirstCapacity = std::size_t{64} << 10;

struct ParserSlot {
  simdjson::dom::parser parser;
  bool busy = false;
};

thread_local ParserSlot tSlot;

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

}  // namespace

struct JsonDocument::Storage {
  ParserSlot* borrowed = nullptr;
  std::unique_ptr<simdjson::dom::parser> owned;
  std::vector<std::uint64_t> tape;
  std::string strings;

  // A parser able to take size bytes within the depth limit.
  simdjson::dom::parser* Acquire(std::size_t size) {
    simdjson::dom::parser* parser = nullptr;
    std::size_t capacity = size;
    if (size <= kKeptCapacity && !tSlot.busy) {
      tSlot.busy = true;
      borrowed = &tSlot;
      parser = &tSlot.parser;
      capacity = std::max(std::bit_ceil(std::max(size, std::size_t{1})), kFirstCapacity);
    } else {
      owned = std::make_unique<simdjson::dom::parser>();
      parser = owned.get();
    }
    if (parser->capacity() < size || parser->max_depth() != static_cast<std::size_t>(Json::kMaxDepth)) {
      if (parser->allocate(capacity, Json::kMaxDepth) != simdjson::SUCCESS) return nullptr;
    }
    return parser;
  }
  void Release() {
    if (borrowed != nullptr) borrowed->busy = false;
    borrowed = nullptr;
    owned.reset();
  }
  ~Storage() { Release(); }
};

JsonDocument::JsonDocument(std::unique_ptr<Storage> storage, const std::uint64_t* tape, const char* strings)
    : storage_(std::move(storage)), tape_(tape), strings_(strings) {}

JsonDocument::JsonDocument(JsonDocument&& other) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&& other) noexcept = default;
JsonDocument::~JsonDocument() = default;

Result<JsonDocument> JsonDocument::Parse(std::string_view text) {
  std::string_view body = text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
  auto storage = std::make_unique<Storage>();
  // An empty text is refused by the event parser, with its message; the fast one would copy from null.
  simdjson::dom::parser* parser = body.empty() ? nullptr : storage->Acquire(body.size());
  if (parser) {
    simdjson::dom::element root;
    if (parser->parse(body.data(), body.size(), true).get(root) == simdjson::SUCCESS) {
      const auto* strings = reinterpret_cast<const char*>(parser->doc.string_buf.get());
      const std::uint64_t* tape = parser->doc.tape.get();
      return JsonDocument(std::move(storage), tape, strings);
    }
  }
  // Refused (or too large for the fast parser): the event parser either finds the error and its place
  // or reads what the fast one cannot, such as integers past 64 bits.
  storage->Release();
  return ParseByEvents(text, std::move(storage));
}

Result<JsonDocument> JsonDocument::TEST_ParseByEvents(std::string_view text) {
  return ParseByEvents(text, std::make_unique<Storage>());
}

Result<JsonDocument> JsonDocument::ParseByEvents(std::string_view text, std::unique_ptr<Storage> storage) {
  JsonTapeBuilder builder(storage->tape, storage->strings);
  if (!JsonValue::sax_parse(text.begin(), text.end(), &builder)) return builder.guard().Failure(text);
  builder.Finish();
  const std::uint64_t* tape = storage->tape.data();
  const char* strings = storage->strings.data();
  return JsonDocument(std::move(storage), tape, strings);
}

}  // namespace Engine
