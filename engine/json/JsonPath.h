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
#include "engine/json/JsonValue.h"

namespace Engine {

class JsonPath {
 public:
  // The root of a read whose failure goes into error.
  explicit JsonPath(Status& error) : error_(&error) {}

  // A child; valid while this path lives (use it within the call that makes it).
  JsonPath Key(std::string_view key) const { return JsonPath(this, key, kNoIndex); }
  JsonPath Index(std::size_t index) const { return JsonPath(this, {}, index); }

  // Record a failure here and return false, so a codec can `return path.WrongKind(...)`.
  bool WrongKind(std::string_view expected, const JsonValue& found) const;
  bool Fail(StatusCode code, std::string_view message) const;

  std::string ToString() const;

 private:
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

  JsonPath(const JsonPath* parent, std::string_view key, std::size_t index)
      : parent_(parent), key_(key), index_(index), error_(parent->error_) {}

  const JsonPath* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = kNoIndex;
  Status* error_;
};

}  // namespace Engine
