/*
 * Adds a value to a JSON object held as text, or finds one in it, by parsing the whole text on
 * each call.
 */
#include "plimora/core/JsonUtilities.h"

#include "engine/core/Log.h"

namespace Plimora {

Engine::Result<std::string> JsonUtilities::WithValue(std::string_view key, Engine::JsonValue token,
                                                     std::string_view json) {
  Engine::JsonValue object = Engine::JsonValue::object();
  if (!json.empty()) {
    Engine::Result<Engine::JsonValue> parsed = Engine::Json::Parse(json);
    // Valid JSON such as an array is refused too, since it has no keys to set.
    if (!parsed || !parsed->is_object()) {
      Engine::Status error =
          parsed ? Engine::Status(Engine::StatusCode::WrongKind, "the text is no JSON object") : parsed.status();
      Engine::Debug::LogError("[JsonUtilities] adding \"" + std::string(key) + "\": " + error.ToString());
      return error;
    }
    object = std::move(*parsed);
  }
  // A key that is already there gets the new value; empty text starts from an empty object.
  object[std::string(key)] = std::move(token);
  return Engine::Json::Dump(object);
}

const Engine::JsonValue* JsonUtilities::FindValue(std::string_view json, std::string_view key,
                                                  Engine::JsonValue& parsed) {
  if (json.empty()) return nullptr;
  Engine::Result<Engine::JsonValue> tree = Engine::Json::Parse(json);
  if (!tree || !tree->is_object()) return nullptr;
  // The result points into this tree, so the caller's object has to outlive it.
  parsed = std::move(*tree);
  return Engine::Json::Find(parsed, key);
}

}  // namespace Plimora
