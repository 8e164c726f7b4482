#include "engine/json/JsonDocument.h"

#include <simdjson.h>
#include <sys/mman.h>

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

// Only a hint: a range the kernel cannot honour costs nothing.
void PreferHugePages(const void* start, std::size_t bytes) {
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto at = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t begin = (at + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (at + bytes) & ~(kHugePage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// A large text's parser holds several times the text in fresh memory that one parse writes once; in
// huge pages that costs a fraction of the page faults. Starting a stream of no documents sizes the
// parser's document for its batch without reading anything: the one public way to have the
// document's buffers before a parse writes them. Each buffer holds at least the sizes hinted here.
bool SizeForLargeText(simdjson::dom::parser& parser, std::size_t size) {
  if (parser.allocate(size, Json::kMaxDepth) != simdjson::SUCCESS) return false;
  simdjson::dom::document_stream none;
  if (parser.parse_many("", 0, size).get(none) != simdjson::SUCCESS) return false;
  none.begin();
  PreferHugePages(parser.implementation->structural_indexes.get(), size * sizeof(std::uint32_t));
  PreferHugePages(parser.doc.tape.get(), size * sizeof(std::uint64_t));
  PreferHugePages(parser.doc.string_buf.get(), size);
  return true;
}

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
      if (size > kKeptCapacity) return SizeForLargeText(*parser, size) ? parser : nullptr;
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
