// JsonEmptyTexts: writes a record with its empty texts as null, for files whose readers expect null
// where a text is absent while the record keeps absent texts as empty ones. Stateless; any thread.
//
//   std::string file = Engine::ToJsonWithNullTexts(record);   // {"name":null,"count":3}
#pragma once

#include <string>

#include "engine/json/Json.h"

namespace Engine {

inline void NullEmptyTexts(JsonValue& value) {
  if (value.is_string()) {
    if (value.get_ref<const std::string&>().empty()) value = nullptr;
  } else if (value.is_object() || value.is_array()) {
    for (JsonValue& child : value) NullEmptyTexts(child);
  }
}

template <class T>
std::string ToJsonWithNullTexts(const T& record) {
  JsonValue tree = Json::ToValue(record);
  NullEmptyTexts(tree);
  return Json::Dump(tree);
}

}  // namespace Engine
