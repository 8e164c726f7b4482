// JsonCodec<T>: how one C++ type is read from and written to a JsonValue. Provided for texts, bools,
// integers, float, double, enums (as their number), std::vector, std::optional, std::map with text
// keys, JsonValue itself and every record declared with JsonRecord.h. Specialize it for a type of your
// own (Read and Write as below). Stateless; any thread.
//
//   template <> struct Engine::JsonCodec<Vector3> {
//     static bool Read(const JsonValue& json, Vector3& out, const JsonPath& path);
//     static bool Read(JsonNode json, Vector3& out, const JsonPath& path);   // may be left out
//     static JsonValue Write(const Vector3& value);
//   };
//
// Each Read reads one of the two forms a value arrives in: a tree (Json::FromValue) or a node of a
// parsed document (Json::FromJson). A codec without the node form is handed a tree of that one value,
// which costs a copy; the built-in ones read nodes in place.
//
// Reading is strict about kinds: a value of the wrong kind fails with its path. JSON null reads as
// empty for texts, lists, maps and records and as nothing for an optional; for a number or a bool it
// is the wrong kind (except float and double, where it is NaN: that is how NaN is written).
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonMemberFinder.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonPath.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonValue.h"

namespace Engine {

template <class T>
struct JsonCodec {
  static_assert(sizeof(T) == 0, "no JSON mapping: declare PLIMORA_JSON_RECORD or specialize Engine::JsonCodec");
};

namespace JsonDetail {

// The integer a JSON number holds, if it is one (a float with no fraction counts).
struct Integer {
  enum class Kind { Signed, Unsigned, NotANumber, Fraction, TooLarge } kind;
  std::int64_t s = 0;
  std::uint64_t u = 0;
};
Integer ReadInteger(const JsonValue& json);

Integer ReadInteger(JsonNode json);

template <class T>
concept ReadsNodes = requires(JsonNode json, T& out, const JsonPath& path) {
  { JsonCodec<T>::Read(json, out, path) } -> std::same_as<bool>;
};

// Reads a node through T's codec, handing a codec that only reads trees the tree of this one value.
template <class T>
bool ReadNode(JsonNode json, T& out, const JsonPath& path) {
  if constexpr (ReadsNodes<T>) {
    return JsonCodec<T>::Read(json, out, path);
  } else {
    return JsonCodec<T>::Read(json.ToValue(), out, path);
  }
}

// Either form through T's codec.
template <class T>
bool ReadAny(const JsonValue& json, T& out, const JsonPath& path) {
  return JsonCodec<T>::Read(json, out, path);
}
template <class T>
bool ReadAny(JsonNode json, T& out, const JsonPath& path) {
  return ReadNode(json, out, path);
}

template <class Fields>
constexpr bool UniqueNames(const Fields& fields) {
  return std::apply(
      [](const auto&... field) {
        std::string_view names[] = {field.name..., std::string_view()};
        for (std::size_t i = 0; i < sizeof...(field); ++i) {
          for (std::size_t j = 0; j < i; ++j) {
            if (names[i] == names[j]) return false;
          }
        }
        return true;
      },
      fields);
}

}  // namespace JsonDetail

template <>
struct JsonCodec<std::string> {
  static bool Read(const JsonValue& json, std::string& out, const JsonPath& path);
  static bool Read(JsonNode json, std::string& out, const JsonPath& path) {
    if (!json.is_string()) return ReadOther(json, out, path);
    out.assign(json.String());
    return true;
  }
  static JsonValue Write(const std::string& value) { return JsonValue(value); }

 private:
  static bool ReadOther(JsonNode json, std::string& out, const JsonPath& path);
};

template <>
struct JsonCodec<bool> {
  static bool Read(const JsonValue& json, bool& out, const JsonPath& path);
  static bool Read(JsonNode json, bool& out, const JsonPath& path);
  static JsonValue Write(bool value) { return JsonValue(value); }
};

// Written as the shortest decimal that reads back to the same float, so 0.1f is "0.1".
template <>
struct JsonCodec<float> {
  static bool Read(const JsonValue& json, float& out, const JsonPath& path);
  // A fraction within a float's range is read here; the rest goes through the checks.
  static bool Read(JsonNode json, float& out, const JsonPath& path) {
    if (json.kind() == JsonNode::Kind::Double) {
      const double value = json.Double();
      if (value > -kLimit && value < kLimit) {
        out = static_cast<float>(value);
        return true;
      }
    }
    return ReadChecked(json, out, path);
  }
  static JsonValue Write(float value);

  // Halfway between the largest float and the next power of two is where rounding reaches infinity;
  // the shortest text of the largest float itself lies a little above it.
  static constexpr double kLimit = 0x1.ffffffp127;

 private:
  static bool ReadChecked(JsonNode json, float& out, const JsonPath& path);
};

template <>
struct JsonCodec<double> {
  static bool Read(const JsonValue& json, double& out, const JsonPath& path);
  static bool Read(JsonNode json, double& out, const JsonPath& path);
  static JsonValue Write(double value) { return JsonValue(value); }
};

template <>
struct JsonCodec<JsonValue> {
  static bool Read(const JsonValue& json, JsonValue& out, const JsonPath&) {
    out = json;
    return true;
  }
  static bool Read(JsonNode json, JsonValue& out, const JsonPath&) {
    out = json.ToValue();
    return true;
  }
  static JsonValue Write(const JsonValue& value) { return value; }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct JsonCodec<T> {
  static bool Read(const JsonValue& json, T& out, const JsonPath& path) {
    return Take(JsonDetail::ReadInteger(json), json, out, path);
  }
  static bool Read(JsonNode json, T& out, const JsonPath& path) {
    return Take(JsonDetail::ReadInteger(json), json, out, path);
  }
  static JsonValue Write(T value) { return JsonValue(value); }

 private:
  template <class Form>
  static bool Take(JsonDetail::Integer n, const Form& json, T& out, const JsonPath& path) {
    using Kind = JsonDetail::Integer::Kind;
    switch (n.kind) {
      case Kind::Signed:
        if (!std::in_range<T>(n.s)) break;
        out = static_cast<T>(n.s);
        return true;
      case Kind::Unsigned:
        if (!std::in_range<T>(n.u)) break;
        out = static_cast<T>(n.u);
        return true;
      case Kind::TooLarge:
        break;
      case Kind::NotANumber:
      case Kind::Fraction:
        return path.WrongKind("integer", json);
    }
    return path.Fail(StatusCode::OutOfRange, "integer out of range for " + std::to_string(sizeof(T) * 8) + " bits");
  }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
  using Number = std::underlying_type_t<T>;
  template <class Form>
  static bool Read(const Form& json, T& out, const JsonPath& path) {
    Number number{};
    if (!JsonCodec<Number>::Read(json, number, path)) return false;
    out = static_cast<T>(number);
    return true;
  }
  static JsonValue Write(T value) { return JsonCodec<Number>::Write(static_cast<Number>(value)); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static bool Read(const JsonValue& json, std::optional<T>& out, const JsonPath& path) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    T value{};
    if (!JsonCodec<T>::Read(json, value, path)) return false;
    out = std::move(value);
    return true;
  }
  static bool Read(JsonNode json, std::optional<T>& out, const JsonPath& path) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    T value{};
    if (!JsonDetail::ReadNode(json, value, path)) return false;
    out = std::move(value);
    return true;
  }
  static JsonValue Write(const std::optional<T>& value) { return value ? JsonCodec<T>::Write(*value) : JsonValue(); }
};

template <class T, class Allocator>
struct JsonCodec<std::vector<T, Allocator>> {
  static bool Read(const JsonValue& json, std::vector<T, Allocator>& out, const JsonPath& path) {
    out.clear();
    if (json.is_null()) return true;
    const auto* items = json.get_ptr<const JsonValue::array_t*>();
    if (items == nullptr) return path.WrongKind("array", json);
    out.reserve(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
      T item{};
      if (!JsonCodec<T>::Read((*items)[i], item, path.Index(i))) return false;
      out.push_back(std::move(item));
    }
    return true;
  }
  static bool Read(JsonNode json, std::vector<T, Allocator>& out, const JsonPath& path) {
    out.clear();
    if (json.is_null()) return true;
    if (!json.is_array()) return path.WrongKind("array", json);
    out.reserve(json.Count());
    std::size_t i = 0;
    for (JsonNode node : json.items()) {
      T item{};
      if (!JsonDetail::ReadNode(node, item, path.Index(i++))) return false;
      out.push_back(std::move(item));
    }
    return true;
  }
  static JsonValue Write(const std::vector<T, Allocator>& value) {
    JsonValue json(JsonValue::value_t::array);
    auto& items = *json.get_ptr<JsonValue::array_t*>();
    items.reserve(value.size());
    for (const auto& item : value) items.push_back(JsonCodec<T>::Write(item));
    return json;
  }
};

template <class T, class Compare, class Allocator>
struct JsonCodec<std::map<std::string, T, Compare, Allocator>> {
  using Map = std::map<std::string, T, Compare, Allocator>;
  static bool Read(const JsonValue& json, Map& out, const JsonPath& path) {
    out.clear();
    if (json.is_null()) return true;
    const auto* members = json.get_ptr<const JsonValue::object_t*>();
    if (members == nullptr) return path.WrongKind("object", json);
    for (const auto& [key, member] : *members) {
      T item{};
      if (!JsonCodec<T>::Read(member, item, path.Key(key))) return false;
      out.insert_or_assign(key, std::move(item));
    }
    return true;
  }
  static bool Read(JsonNode json, Map& out, const JsonPath& path) {
    out.clear();
    if (json.is_null()) return true;
    if (!json.is_object()) return path.WrongKind("object", json);
    for (const auto& member : JsonDetail::NodeMemberFinder(json, JsonKeys::Exact)) {
      T item{};
      if (!JsonDetail::ReadNode(member.value, item, path.Key(member.key()))) return false;
      out.insert_or_assign(std::string(member.key()), std::move(item));
    }
    return true;
  }
  static JsonValue Write(const Map& value) {
    JsonValue json(JsonValue::value_t::object);
    auto& members = *json.get_ptr<JsonValue::object_t*>();
    members.reserve(value.size());
    for (const auto& [key, item] : value) members.emplace_back(key, JsonCodec<T>::Write(item));
    return json;
  }
};

template <JsonRecord T>
struct JsonCodec<T> {
  static constexpr auto kFields = JsonFieldsOf<T>();
  static_assert(JsonDetail::UniqueNames(kFields), "two fields of one JSON record share a wire name");

  static bool Read(const JsonValue& json, T& out, const JsonPath& path) {
    if (json.is_null()) {
      out = T{};
      return true;
    }
    const auto* object = json.get_ptr<const JsonValue::object_t*>();
    if (object == nullptr) return path.WrongKind("object", json);
    JsonDetail::MemberFinder members(*object, path.keys());
    return std::apply([&](const auto&... field) { return (ReadField(members, out, field, path) && ...); }, kFields);
  }
  static bool Read(JsonNode json, T& out, const JsonPath& path) {
    if (json.is_null()) {
      out = T{};
      return true;
    }
    if (!json.is_object()) return path.WrongKind("object", json);
    // What this codec wrote holds every field once, in declared order: read it as it stands, with no
    // gathering; any other object goes through the finder.
    Values values;
    if (json.Count() == kCount && InOrder(json, values)) {
      return ReadInOrder(values, out, path, std::make_index_sequence<kCount>{});
    }
    JsonDetail::NodeMemberFinder members(json, path.keys());
    return std::apply([&](const auto&... field) { return (ReadField(members, out, field, path) && ...); }, kFields);
  }

  static JsonValue Write(const T& record) {
    JsonValue json(JsonValue::value_t::object);
    auto& members = *json.get_ptr<JsonValue::object_t*>();
    members.reserve(std::tuple_size_v<decltype(kFields)>);
    // The names are unique, so members go straight to the end without the map's search.
    std::apply(
        [&](const auto&... field) {
          (members.emplace_back(std::string(field.name), CodecOf<decltype(field)>::Write(record.*field.member)), ...);
        },
        kFields);
    return json;
  }

 private:
  template <class Field>
  using CodecOf = JsonCodec<typename std::remove_cvref_t<Field>::MemberType>;

  static constexpr std::size_t kCount = std::tuple_size_v<decltype(kFields)>;
  using Values = std::array<JsonNode, kCount>;

  // Whether the members are the fields' names in declared order; their values go into values.
  static bool InOrder(JsonNode json, Values& values) {
    if constexpr (kCount == 0) return true;
    auto member = json.members().begin();
    std::size_t i = 0;
    auto take = [&](std::string_view name) {
      JsonNode::Member m = *member;
      if (!JsonDetail::SameName(m.key, name)) return false;
      values[i++] = m.value;
      ++member;
      return true;
    };
    return std::apply([&](const auto&... field) { return (take(field.name) && ...); }, kFields);
  }
  template <std::size_t... I>
  static bool ReadInOrder(const Values& values, T& out, const JsonPath& path, std::index_sequence<I...>) {
    return (ReadValue(values[I], out, std::get<I>(kFields), path) && ...);
  }
  template <class Field>
  static bool ReadValue(JsonNode value, T& out, const Field& field, const JsonPath& path) {
    return JsonDetail::ReadNode(value, out.*field.member, path.Key(field.name));
  }

  template <class Finder, class Field>
  static bool ReadField(Finder& members, T& out, const Field& field, const JsonPath& path) {
    const auto* value = members.Find(field.name);
    if (value == nullptr) {
      if (field.presence == JsonPresence::Optional) return true;
      return path.Key(field.name).Fail(StatusCode::MissingField, "required field is missing");
    }
    return JsonDetail::ReadAny(*value, out.*field.member, path.Key(field.name));
  }
};

}  // namespace Engine
