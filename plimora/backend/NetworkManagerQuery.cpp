// The forms of the callback client's requests; every value goes as text.
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/TraceRedaction.h"

namespace Plimora::Network {

// Takes a flat list of name, value, name, value. Static, so it adds no user number, unlike the
// overloads below.
Engine::WebForm NetworkManager::GetQuery(const std::vector<std::string>& pairs) {
  Engine::WebForm form;
  // The test on i + 1 drops a last name without a value, and on an empty list it avoids the
  // wrap-around that size() - 1 would give.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) form.AddField(pairs[i], pairs[i + 1]);
  if (Engine::Debug::DetailedTraces()) {
    std::string trace = "query : {";
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
      // The name alone decides what is hidden, and only in the trace; the form already holds the
      // real value.
      const bool hidden = TraceRedaction::IsProtectedKey(pairs[i]);
      trace += "\"" + pairs[i] + "\":\"" + (hidden ? std::string(TraceRedaction::kRedacted) : pairs[i + 1]) + "\",";
    }
    Engine::Debug::Trace(trace + "}");
  }
  return form;
}

Engine::WebForm NetworkManager::GetQuery(const Engine::JsonValue& object, bool addUserSeq) const {
  Engine::WebForm form;
  // Added before the type check, so input that is no object still yields a form that names the
  // user.
  if (addUserSeq) form.AddField("userSeqNo", _userSeqNo);
  if (!object.is_object()) {
    Engine::Debug::LogError("[GetQuery] not a JSON object: " + Engine::Json::Dump(object).substr(0, 64));
    return form;
  }
  for (const auto& [name, value] : object.items()) {
    if (value.is_string()) {
      // A string goes in raw, because Dump would put quotes around it.
      form.AddField(name, value.get<std::string>());
    } else {
      form.AddField(name, value.is_null() ? std::string() : Engine::Json::Dump(value));
    }
  }
  return form;
}

Engine::WebForm NetworkManager::GetQuery(const std::string& jsonText, bool addUserSeq) const {
  Engine::Result<Engine::JsonValue> parsed = Engine::Json::Parse(jsonText);
  if (!parsed) {
    LogUnreadable("[GetQuery]", parsed.status());
    Engine::WebForm form;
    // Matches the non-object case above: unreadable text is logged and costs only its own fields.
    if (addUserSeq) form.AddField("userSeqNo", _userSeqNo);
    return form;
  }
  return GetQuery(*parsed, addUserSeq);
}

}  // namespace Plimora::Network
