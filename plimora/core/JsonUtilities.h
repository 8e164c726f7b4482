// JsonUtilities: one named value inside a JSON object text, so that several named records can share
// one text field of an editable object. Stateless; any thread.
//
//   Engine::Result<std::string> field = JsonUtilities::ToJsonWithAddObjectValue("RoadSign", sign, object.text);
//   RoadSign back;
//   if (JsonUtilities::FromJsonWithAddedObjectValue(object.text, "RoadSign", back)) Use(back);
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/json/Json.h"

namespace Plimora {

class JsonUtilities {
 public:
  // An empty json makes a new object; otherwise the key is added to or replaced in the object, the
  // other keys kept. Compact JSON. A json that is not an object fails (logged).
  template <class T>
  static Engine::Result<std::string> ToJsonWithAddObjectValue(std::string_view key, const T& value,
                                                              std::string_view json) {
    return WithValue(key, Engine::Json::ToValue(value), json);
  }
  static Engine::Result<std::string> WithValue(std::string_view key, Engine::JsonValue token, std::string_view json);

  // False, with result reset to T{}, for an empty text, one that is no object, a missing key or a
  // value that does not read as T.
  template <class T>
  static bool FromJsonWithAddedObjectValue(std::string_view json, std::string_view key, T& result) {
    result = T{};
    Engine::JsonValue parsed;
    const Engine::JsonValue* token = FindValue(json, key, parsed);
    if (!token) return false;
    Engine::Result<T> read = Engine::Json::FromValue<T>(*token);
    if (!read) return false;
    result = std::move(*read);
    return true;
  }

 private:
  // The key's value inside `parsed`, which holds the parsed object; null when there is none.
  static const Engine::JsonValue* FindValue(std::string_view json, std::string_view key, Engine::JsonValue& parsed);
};

}  // namespace Plimora
