// JsonValue: a JSON document as a tree whose objects keep their members in the order they were read or
// added. A value type; a tree is owned by whoever holds it and is not shared between threads.
// Walk it with the non-throwing calls (is_*(), get_ptr<>(), size(), Json::Find); get<>() and at() throw
// on a mismatch, so they are for trees whose shape is already checked. Dump with Json::Dump.
//
//   Engine::Result<Engine::JsonValue> doc = Engine::Json::Parse(replyText);
//   if (const Engine::JsonValue* code = Engine::Json::Find(*doc, "code"); code && code->is_number_integer()) ...
#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

using JsonValue = nlohmann::ordered_json;

}  // namespace Engine
