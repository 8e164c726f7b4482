/*
 * Turns the JSON object typed into an input field into a map of texts and passes it to
 * CloudServicesManager, only in builds without NDEBUG.
 */
#ifndef NDEBUG

#include "plimora/core/MessageSimulate.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "plimora/core/CloudServicesManager.h"

namespace Plimora {

void MessageSimulate::OnButtonClicked() {
  Engine::InputField* field = inputField.get();
  if (!field || field->text().empty()) return;
  Engine::Result<Engine::JsonValue> parsed = Engine::Json::Parse(field->text());
  if (!parsed || !parsed->is_object()) {
    Engine::Debug::LogWarning("[MessageSimulate] not a JSON object");
    return;
  }
  CloudServicesManager::MessageData data;
  for (const auto& [key, value] : parsed->items()) {
    // The pointer is null for a value that is not a string, so {"count":3} stops the whole message
    // before anything is sent.
    const std::string* text = value.get_ptr<const std::string*>();
    if (!text) {
      Engine::Debug::LogWarning("[MessageSimulate] not a text value: " + key);
      return;
    }
    data[key] = *text;
  }
  if (!data.contains("pushTypeCode")) {
    Engine::Debug::LogWarning("메시지내에 pushTypeCode가 없습니다.");
    return;
  }
  CloudServicesManager::Instance()->MessageSimulate(CloudServicesManager::kEmptyMessageId, data);
  // Reached only after a message was passed on; the early returns skip the base handler.
  RuntimeDebugPopupContentBase::OnButtonClicked();
}

}  // namespace Plimora

#endif  // NDEBUG
