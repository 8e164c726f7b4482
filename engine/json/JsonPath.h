// JsonPath: where a typed read stands in a JSON tree ("$.result.items[2].name"), and the place its
// first failure is reported. Lives on the stack of one read: each level holds a pointer to its parent,
// and the text is only built when a failure is reported. Single thread, the reader's.
//
//   bool Read(const JsonValue& json, Vector3& out, const JsonPath& path) {   // a custom JsonCodec
//     if (!json.is_object()) return path.WrongKind("object", json);
//     return JsonCodec<float>::Read(json["x"], out.x, path.Key("x")) && ...;
//   }
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonValue.h"

namespace Engine {

// How a record's fields find their members: by the exact name, or (for peers whose replies mix
// "SchoolId" and "schoolId") also by a name that differs only in the letter case of ASCII letters.
// An exact match always wins.
enum class JsonKeys { Exact, IgnoreCase };

class JsonPath {
 public:
  // The root of a read whose failure goes into error.
  explicit JsonPath(Status& error, JsonKeys keys = JsonKeys::Exact) : error_(&error), keys_(keys) {}

  // A child; valid while this path lives (use it within the call that makes it).
  JsonPath Key(std::string_view key) const { return JsonPath(this, key, kNoIndex); }
  JsonPath Index(std::size_t index) const { return JsonPath(this, {}, index); }

  // Record a failure here and return false, so a codec can `return path.WrongKind(...)`.
  bool WrongKind(std::string_view expected, const JsonValue& found) const;
  bool WrongKind(std::string_view expected, JsonNode found) const { return WrongKindNamed(expected, found.KindName()); }
  bool Fail(StatusCode code, std::string_view message) const;

  std::string ToString() const;
  // How this read matches keys; every level shares its root's way.
  JsonKeys keys() const { return keys_; }

 private:
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

  bool WrongKindNamed(std::string_view expected, std::string_view found) const;

  JsonPath(const JsonPath* parent, std::string_view key, std::size_t index)
      : parent_(parent), key_(key), index_(index), error_(parent->error_), keys_(parent->keys_) {}

  const JsonPath* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = kNoIndex;
  Status* error_;
  JsonKeys keys_ = JsonKeys::Exact;
};

}  // namespace Engine
