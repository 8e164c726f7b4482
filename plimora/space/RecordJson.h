// RecordJson: the JSON forms the space model's records are built from: math values as objects
// ({"x":..,"y":..} and so on), a record reference (std::shared_ptr) as the record or, when absent, as
// a record whose fields all hold zero values (the scene file never holds null), and ZeroJson<T>,
// that zero-valued form. Stateless; any thread.
//
//   struct Image : State { std::shared_ptr<ResourceData> data; };   // null data is written as
//   PLIMORA_JSON_RECORD_DERIVED(Image, State, data)                   // {"isLocal":false,"source":""}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/json/JsonCodec.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace ZARARezaz {

// Selects the constructor that leaves every field at its zero value: what a reader starts from for a
// record kind that has only a named constructor.
struct ZeroInit {
  explicit ZeroInit() = default;
};

template <class T>
const Engine::JsonValue& ZeroJson();

namespace detail {

template <class T>
inline constexpr bool kIsRecordRef = false;
template <class T>
inline constexpr bool kIsRecordRef<std::shared_ptr<T>> = true;

template <class T>
Engine::JsonValue MakeZeroJson() {
  if constexpr (kIsRecordRef<T>) {
    return ZeroJson<typename T::element_type>();
  } else if constexpr (Engine::JsonRecord<T>) {
    Engine::JsonValue json(Engine::JsonValue::value_t::object);
    auto& members = *json.get_ptr<Engine::JsonValue::object_t*>();
    std::apply(
        [&](const auto&... field) {
          (members.emplace_back(std::string(field.name),
                                ZeroJson<typename std::remove_cvref_t<decltype(field)>::MemberType>()),
           ...);
        },
        Engine::JsonFieldsOf<T>());
    return json;
  } else {
    // Texts, numbers, flags, lists and math values start at zero; a record with a codec of its own
    // whose default is not all zeros specializes ZeroJson.
    return Engine::JsonCodec<T>::Write(T{});
  }
}

// Reads the members of a small math object by name; unknown members are ignored, missing ones stay.
template <std::size_t N>
bool ReadFloats(const Engine::JsonValue& json, const std::string_view (&names)[N], float* const (&out)[N],
                const Engine::JsonPath& path) {
  const auto* object = json.get_ptr<const Engine::JsonValue::object_t*>();
  if (object == nullptr) return path.WrongKind("object", json);
  for (const auto& [key, value] : *object) {
    for (std::size_t i = 0; i < N; ++i) {
      if (key != names[i]) continue;
      if (!Engine::JsonCodec<float>::Read(value, *out[i], path.Key(key))) return false;
      break;
    }
  }
  return true;
}

template <std::size_t N>
bool ReadFloats(Engine::JsonNode json, const std::string_view (&names)[N], float* const (&out)[N],
                const Engine::JsonPath& path) {
  if (!json.is_object()) return path.WrongKind("object", json);
  // A repeated key is read once, with its last value, in the place of its first, as a tree holds it.
  Engine::JsonNode values[N];
  std::size_t order[N];
  std::size_t found = 0;
  bool seen[N] = {};
  std::size_t at = 0;
  for (Engine::JsonNode::Member member : json.members()) {
    // Members usually come in the names' order, so the name of this place is tried first.
    std::size_t i = at < N && Engine::JsonDetail::SameName(member.key, names[at]) ? at : N;
    for (std::size_t j = 0; i == N && j < N; ++j) {
      if (Engine::JsonDetail::SameName(member.key, names[j])) i = j;
    }
    ++at;
    if (i == N) continue;
    if (!seen[i]) order[found++] = i;
    seen[i] = true;
    values[i] = member.value;
  }
  for (std::size_t k = 0; k < found; ++k) {
    const std::size_t i = order[k];
    if (!Engine::JsonCodec<float>::Read(values[i], *out[i], path.Key(names[i]))) return false;
  }
  return true;
}

template <std::size_t N>
Engine::JsonValue WriteFloats(const char* const (&names)[N], const float (&values)[N]) {
  Engine::JsonValue json(Engine::JsonValue::value_t::object);
  auto& members = *json.get_ptr<Engine::JsonValue::object_t*>();
  for (std::size_t i = 0; i < N; ++i) members.emplace_back(names[i], Engine::JsonCodec<float>::Write(values[i]));
  return json;
}

}  // namespace detail

template <class T>
const Engine::JsonValue& ZeroJson() {
  static const Engine::JsonValue zero = detail::MakeZeroJson<T>();
  return zero;
}

}  // namespace ZARARezaz

namespace Engine {

template <>
struct JsonCodec<Vector2> {
  template <class Form>
  static bool Read(const Form& json, Vector2& out, const JsonPath& path) {
    return ZARARezaz::detail::ReadFloats(json, {"x", "y"}, {&out.x, &out.y}, path);
  }
  static JsonValue Write(const Vector2& v) { return ZARARezaz::detail::WriteFloats({"x", "y"}, {v.x, v.y}); }
};

template <>
struct JsonCodec<Vector3> {
  template <class Form>
  static bool Read(const Form& json, Vector3& out, const JsonPath& path) {
    return ZARARezaz::detail::ReadFloats(json, {"x", "y", "z"}, {&out.x, &out.y, &out.z}, path);
  }
  static JsonValue Write(const Vector3& v) {
    return ZARARezaz::detail::WriteFloats({"x", "y", "z"}, {v.x, v.y, v.z});
  }
};

template <>
struct JsonCodec<Vector4> {
  template <class Form>
  static bool Read(const Form& json, Vector4& out, const JsonPath& path) {
    return ZARARezaz::detail::ReadFloats(json, {"x", "y", "z", "w"}, {&out.x, &out.y, &out.z, &out.w}, path);
  }
  static JsonValue Write(const Vector4& v) {
    return ZARARezaz::detail::WriteFloats({"x", "y", "z", "w"}, {v.x, v.y, v.z, v.w});
  }
};

template <>
struct JsonCodec<Quaternion> {
  template <class Form>
  static bool Read(const Form& json, Quaternion& out, const JsonPath& path) {
    return ZARARezaz::detail::ReadFloats(json, {"x", "y", "z", "w"}, {&out.x, &out.y, &out.z, &out.w}, path);
  }
  static JsonValue Write(const Quaternion& q) {
    return ZARARezaz::detail::WriteFloats({"x", "y", "z", "w"}, {q.x, q.y, q.z, q.w});
  }
};

template <>
struct JsonCodec<Color> {
  template <class Form>
  static bool Read(const Form& json, Color& out, const JsonPath& path) {
    return ZARARezaz::detail::ReadFloats(json, {"r", "g", "b", "a"}, {&out.r, &out.g, &out.b, &out.a}, path);
  }
  static JsonValue Write(const Color& c) {
    return ZARARezaz::detail::WriteFloats({"r", "g", "b", "a"}, {c.r, c.g, c.b, c.a});
  }
};

// A present record is read into a fresh one (its default constructor gives the missing fields).
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
  static bool Read(const JsonValue& json, std::shared_ptr<T>& out, const JsonPath& path) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    auto record = std::make_shared<T>();
    if (!JsonCodec<T>::Read(json, *record, path)) return false;
    out = std::move(record);
    return true;
  }
  static bool Read(JsonNode json, std::shared_ptr<T>& out, const JsonPath& path) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    auto record = std::make_shared<T>();
    if (!JsonDetail::ReadNode(json, *record, path)) return false;
    out = std::move(record);
    return true;
  }
  static JsonValue Write(const std::shared_ptr<T>& record) {
    return record ? JsonCodec<T>::Write(*record) : ZARARezaz::ZeroJson<T>();
  }
};

}  // namespace Engine
