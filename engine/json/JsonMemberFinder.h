// JsonMemberFinder: how a record finds its members, in a tree's object (MemberFinder) or in a parsed
// document's (NodeMemberFinder). Fields usually arrive in declared order, so both try the next member
// first; with JsonKeys::IgnoreCase a name found nowhere exactly is looked for again without regard to
// case. Lives on the stack of one read; single thread.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/json/JsonPath.h"
#include "engine/json/JsonValue.h"

namespace Engine::JsonDetail {

bool SameIgnoringCase(std::string_view a, std::string_view b);

// Looks for key from `next` on, wrapping around; `next` moves past a hit.
template <class Members, class Name, class Matches>
std::size_t ScanFrom(const Members& members, std::size_t size, std::size_t& next, std::string_view key, Name name,
                     Matches matches) {
  for (std::size_t n = 0; n < size; ++n) {
    std::size_t i = next + n < size ? next + n : next + n - size;
    if (matches(name(members, i), key)) {
      next = i + 1;
      return i;
    }
  }
  return size;
}

// The first byte is compared before the library's compare is called: keys are short, and most
// that differ differ there.
inline bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return a[0] == b[0] && (a.size() == 1 || std::memcmp(a.data() + 1, b.data() + 1, a.size() - 1) == 0);
}

class MemberFinder {
 public:
  MemberFinder(const JsonValue::object_t& object, JsonKeys keys) : object_(object), keys_(keys) {}

  const JsonValue* Find(std::string_view key) {
    if (const JsonValue* exact = Scan(key, &SameName)) return exact;
    return keys_ == JsonKeys::IgnoreCase ? Scan(key, &SameIgnoringCase) : nullptr;
  }

 private:
  template <class Matches>
  const JsonValue* Scan(std::string_view key, Matches matches) {
    // The map hides the vector's [], so members are reached through begin().
    auto name = [](const JsonValue::object_t& o, std::size_t i) -> std::string_view {
      return o.begin()[static_cast<std::ptrdiff_t>(i)].first;
    };
    std::size_t i = ScanFrom(object_, object_.size(), next_, key, name, matches);
    return i < object_.size() ? &object_.begin()[static_cast<std::ptrdiff_t>(i)].second : nullptr;
  }

  const JsonValue::object_t& object_;
  JsonKeys keys_;
  std::size_t next_ = 0;
};

// Gathers the members once; a repeated key keeps the place of its first and the value of its last, as
// a tree built from the same text holds them.
class NodeMemberFinder {
 public:
  NodeMemberFinder(JsonNode object, JsonKeys keys);

  const JsonNode* Find(std::string_view key) {
    if (const JsonNode* exact = Scan(key, &SameName)) return exact;
    return keys_ == JsonKeys::IgnoreCase ? Scan(key, &SameIgnoringCase) : nullptr;
  }

  // Trivial to make, so that the finder's own list of them costs nothing until it is filled.
  struct Entry {
    const char* name;
    std::size_t length;
    JsonNode value;
    std::string_view key() const { return {name, length}; }
  };
  const Entry* begin() const { return data_; }
  const Entry* end() const { return data_ + size_; }

 private:
  static constexpr std::size_t kInline = 16;
  static constexpr std::size_t kIndexFrom = 64;

  template <class Matches>
  const JsonNode* Scan(std::string_view key, Matches matches) {
    auto name = [](const Entry* m, std::size_t i) { return m[i].key(); };
    std::size_t i = ScanFrom(data_, size_, next_, key, name, matches);
    return i < size_ ? &data_[i].value : nullptr;
  }
  // A key not seen before while the members still fit inline; false leaves the rest to Add.
  bool AddFresh(std::string_view key, JsonNode value);
  void Add(std::string_view key, JsonNode value);
  Entry* Earlier(std::string_view key);

  Entry inline_[kInline];
  std::vector<Entry> spilled_;
  Entry* data_ = inline_;
  std::size_t size_ = 0;
  std::uint64_t seen_ = 0;  // one bit per key hash: most keys are new, and this says so without a search
  std::unique_ptr<std::unordered_map<std::string_view, std::size_t>> index_;
  JsonKeys keys_;
  std::size_t next_ = 0;
};

}  // namespace Engine::JsonDetail
