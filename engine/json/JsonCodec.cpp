#include "engine/json/JsonCodec.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace JsonDetail {

namespace {

// "3.0" and "1e2" are integers written another way; anything with a fraction is not.
Integer FromDouble(double f) {
  using Kind = Integer::Kind;
  if (!std::isfinite(f) || std::trunc(f) != f) return {Kind::Fraction};
  constexpr double kTwo63 = 9223372036854775808.0;
  if (f >= -kTwo63 && f < kTwo63) return {Kind::Signed, static_cast<std::int64_t>(f), 0};
  if (f >= 0 && f < 2 * kTwo63) return {Kind::Unsigned, 0, static_cast<std::uint64_t>(f)};
  return {Kind::TooLarge};
}

std::size_t HashBit(std::string_view key) {
  std::size_t h = key.size() * 31;
  if (!key.empty()) h += static_cast<unsigned char>(key.front()) * 7u + static_cast<unsigned char>(key.back());
  return h & 63;
}

}  // namespace

Integer ReadInteger(const JsonValue& json) {
  using Kind = Integer::Kind;
  // The signed pointer is also handed out for unsigned values, so ask for the unsigned one first.
  if (const auto* u = json.get_ptr<const JsonValue::number_unsigned_t*>()) return {Kind::Unsigned, 0, *u};
  if (const auto* s = json.get_ptr<const JsonValue::number_integer_t*>()) return {Kind::Signed, *s, 0};
  const auto* f = json.get_ptr<const JsonValue::number_float_t*>();
  if (f == nullptr) return {Kind::NotANumber};
  return FromDouble(*f);
}

Integer ReadInteger(JsonNode json) {
  using Kind = Integer::Kind;
  switch (json.kind()) {
    case JsonNode::Kind::Signed:
      return {Kind::Signed, json.Int64(), 0};
    case JsonNode::Kind::Unsigned:
      return {Kind::Unsigned, 0, json.Uint64()};
    case JsonNode::Kind::Double:
      return FromDouble(json.Double());
    default:
      return {Kind::NotANumber};
  }
}

NodeMemberFinder::NodeMemberFinder(JsonNode object, JsonKeys keys) : keys_(keys) {
  for (JsonNode::Member member : object.members()) {
    if (!AddFresh(member.key, member.value)) Add(member.key, member.value);
  }
}

// Kept small enough to be inlined into the loop above: handing the member to Add through the stack
// stalled every gathering on the reload of what was just stored.
inline bool NodeMemberFinder::AddFresh(std::string_view key, JsonNode value) {
  const std::uint64_t bit = std::uint64_t{1} << HashBit(key);
  if ((seen_ & bit) != 0 || size_ >= kInline) return false;
  seen_ |= bit;
  inline_[size_++] = Entry{key.data(), key.size(), value};
  return true;
}

void NodeMemberFinder::Add(std::string_view key, JsonNode value) {
  const std::uint64_t bit = std::uint64_t{1} << HashBit(key);
  if ((seen_ & bit) != 0) {
    if (Entry* earlier = Earlier(key)) {
      earlier->value = value;
      return;
    }
  }
  seen_ |= bit;
  if (size_ == kInline) {
    spilled_.reserve(kInline * 4);
    spilled_.assign(inline_, inline_ + kInline);
  }
  const Entry entry{key.data(), key.size(), value};
  if (size_ >= kInline) {
    spilled_.push_back(entry);
    data_ = spilled_.data();
  } else {
    inline_[size_] = entry;
  }
  if (index_) index_->emplace(key, size_);
  ++size_;
  if (size_ == kIndexFrom) {
    // Past this many keys every bit is taken; a large object finds its repeats by hash instead.
    index_ = std::make_unique<std::unordered_map<std::string_view, std::size_t>>();
    for (std::size_t i = 0; i < size_; ++i) index_->emplace(data_[i].key(), i);
  }
}

NodeMemberFinder::Entry* NodeMemberFinder::Earlier(std::string_view key) {
  if (index_) {
    auto found = index_->find(key);
    return found == index_->end() ? nullptr : &data_[found->second];
  }
  for (std::size_t i = 0; i < size_; ++i) {
    if (data_[i].key() == key) return &data_[i];
  }
  return nullptr;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace JsonDetail

namespace {

bool ReadNumber(const JsonValue& json, double& out, const JsonPath& path) {
  if (json.is_null()) {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (!json.is_number()) return path.WrongKind("number", json);
  out = json.get<double>();
  return true;
}

bool ReadNumber(JsonNode json, double& out, const JsonPath& path) {
  if (json.is_null()) {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (!json.is_number()) return path.WrongKind("number", json);
  out = json.Number();
  return true;
}

template <class Json>
bool ReadFloat(const Json& json, float& out, const JsonPath& path) {
  double value = 0;
  if (!ReadNumber(json, value, path)) return false;
  if (std::isfinite(value) && std::fabs(value) >= JsonCodec<float>::kLimit) {
    return path.Fail(StatusCode::OutOfRange, "number out of range for a float");
  }
  out = static_cast<float>(value);
  return true;
}

}  // namespace

bool JsonCodec<std::string>::Read(const JsonValue& json, std::string& out, const JsonPath& path) {
  if (const auto* text = json.get_ptr<const std::string*>()) {
    out = *text;
    return true;
  }
  if (!json.is_null()) return path.WrongKind("string", json);
  out.clear();
  return true;
}

bool JsonCodec<std::string>::ReadOther(JsonNode json, std::string& out, const JsonPath& path) {
  if (!json.is_null()) return path.WrongKind("string", json);
  out.clear();
  return true;
}

bool JsonCodec<bool>::Read(JsonNode json, bool& out, const JsonPath& path) {
  if (!json.is_boolean()) return path.WrongKind("boolean", json);
  out = json.Bool();
  return true;
}

bool JsonCodec<bool>::Read(const JsonValue& json, bool& out, const JsonPath& path) {
  const auto* value = json.get_ptr<const bool*>();
  if (value == nullptr) return path.WrongKind("boolean", json);
  out = *value;
  return true;
}

bool JsonCodec<double>::Read(const JsonValue& json, double& out, const JsonPath& path) {
  return ReadNumber(json, out, path);
}

bool JsonCodec<double>::Read(JsonNode json, double& out, const JsonPath& path) { return ReadNumber(json, out, path); }

bool JsonCodec<float>::Read(const JsonValue& json, float& out, const JsonPath& path) {
  return ReadFloat(json, out, path);
}

bool JsonCodec<float>::ReadChecked(JsonNode json, float& out, const JsonPath& path) {
  return ReadFloat(json, out, path);
}

JsonValue JsonCodec<float>::Write(float value) {
  if (!std::isfinite(value)) return JsonValue(static_cast<double>(value));
  // The tree holds doubles, and the double of 0.1f prints as 0.10000000149011612. The double nearest
  // to the float's shortest decimal prints as that decimal and still reads back to the same float.
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  std::from_chars(text, written.ptr, shortest);
  // Text to double to float rounds twice; for the rare float where that lands one step off (such as
  // 7.038531e-26), write the float's exact double instead, which is longer but reads back right.
  if (static_cast<float>(shortest) != value) return JsonValue(static_cast<double>(value));
  return JsonValue(shortest);
}

}  // namespace Engine
