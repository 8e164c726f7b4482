// The record reader: any text reads the same three ways (in place from the fast parser's document,
// in place from the one the event parser lays out, and through a tree), to the same record or the
// same failure; a document that parses gives back the same tree whichever way laid it out.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonDocument.h"
#include "fuzz/FuzzCheck.h"

namespace FuzzRecords {

// The nested record, reached both through a list and through an optional field of Reply. `small`
// is narrower than `count`, so some numbers fit one field and not the other.
struct Item {
  std::string name;
  std::int32_t count = 0;
  std::optional<std::uint8_t> small;
};
PLIMORA_JSON_RECORD(Item, name, count, small)

struct Reply {
  std::int32_t code = 0;
  std::string message;
  bool flag = false;
  float ratio = 0;
  double precise = 0;
  std::uint64_t big = 0;
  std::int64_t wide = 0;
  std::vector<Item> items;
  std::map<std::string, float> weights;
  std::optional<Item> main;
  Engine::JsonValue raw;
};
// Spelled out by hand instead of with the macro used for Item, so that `code` can be marked
// Required while the other fields keep the default presence.
constexpr auto JsonFields(Engine::JsonTag<Reply>) {
  return std::tuple{Engine::JsonField("code", &Reply::code, Engine::JsonPresence::Required),
                    Engine::JsonField("message", &Reply::message), Engine::JsonField("flag", &Reply::flag),
                    Engine::JsonField("ratio", &Reply::ratio),     Engine::JsonField("precise", &Reply::precise),
                    Engine::JsonField("big", &Reply::big),         Engine::JsonField("wide", &Reply::wide),
                    Engine::JsonField("items", &Reply::items),     Engine::JsonField("weights", &Reply::weights),
                    Engine::JsonField("main", &Reply::main),       Engine::JsonField("raw", &Reply::raw)};
}

}  // namespace FuzzRecords

namespace {

// Turns success and failure alike into one string, so a single comparison covers both the record's
// content and the error text, and the records need no equality operator.
template <class T>
std::string Outcome(const Engine::Result<T>& r) {
  return r ? Engine::Json::ToJson(*r) : r.status().ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Engine::Json;
  using Engine::JsonDocument;
  using FuzzRecords::Reply;
  FuzzCheck::Quiet();
  // Must come before the reads below: `data[0]` needs one byte, and `size - 1` would wrap around
  // at zero.
  if (size == 0) return 0;
  // The lowest bit of the first byte picks how keys are matched; the remaining bytes are the JSON
  // text.
  const Engine::JsonKeys keys = (data[0] & 1) != 0 ? Engine::JsonKeys::IgnoreCase : Engine::JsonKeys::Exact;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  Engine::Result<Engine::JsonValue> tree = Json::Parse(text);
  Engine::Result<JsonDocument> fast = JsonDocument::Parse(text);
  Engine::Result<JsonDocument> events = JsonDocument::TEST_ParseByEvents(text);
  // Also guards the dereferences further down: once `tree` is known to have parsed, `fast` and
  // `events` hold documents too.
  FuzzCheck::Require(fast.ok() == tree.ok() && events.ok() == tree.ok(), "every way takes what the tree takes");
  if (!tree) {
    // Only the fast parser's message is compared with the tree's; for the event parser, failing as
    // well is enough.
    FuzzCheck::Require(fast.status().ToString() == tree.status().ToString(), "the same failure in place");
    return 0;
  }
  const std::string dumped = Json::Dump(*tree);
  FuzzCheck::Require(Json::Dump(fast->Root().ToValue()) == dumped, "the fast document holds the tree");
  FuzzCheck::Require(Json::Dump(events->Root().ToValue()) == dumped, "the event document holds the tree");

  // The tree's outcome is the reference for both in-place reads. A valid JSON text can still fail
  // here, for instance when it is an array, and then the error texts must match.
  const std::string viaTree = Outcome(Json::FromValue<Reply>(*tree, keys));
  FuzzCheck::Require(Outcome(Json::FromNode<Reply>(fast->Root(), keys)) == viaTree, "records read alike in place");
  FuzzCheck::Require(Outcome(Json::FromNode<Reply>(events->Root(), keys)) == viaTree, "records read alike by events");
  return 0;
}
