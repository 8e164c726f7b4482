#include "plimora/backend/NetworkManagerAdapters.h"

#include <cstdint>

#include "engine/json/Json.h"

namespace Plimora::Network {

NetworkManager::OnSuccess NetworkManagerAdapters::SuccessNotifier(Action onSuccess) {
  return [onSuccess = std::move(onSuccess)](const Engine::JsonValue&) {
    if (onSuccess) onSuccess();
  };
}

NetworkManager::OnFailure NetworkManagerAdapters::FailureNotifier(Action onFailure) {
  return [onFailure = std::move(onFailure)](const std::string&) {
    if (onFailure) onFailure();
  };
}

NetworkManager::OnFailure NetworkManagerAdapters::FailurePassThrough(TextAction onFailure) {
  return [onFailure = std::move(onFailure)](const std::string& replyText) {
    if (onFailure) onFailure(replyText);
  };
}

NetworkManager::OnFailure NetworkManagerAdapters::CodeForwarder(TextAction onFailure) {
  return [onFailure = std::move(onFailure)](const std::string& replyText) {
    std::optional<std::string> code = ReplyCode(replyText);
    if (!code) {
      Engine::Debug::LogWarning("[NetworkManagerAdapters] a failed reply without a readable code");
      return;
    }
    if (onFailure) onFailure(*code);
  };
}

std::optional<std::string> NetworkManagerAdapters::ReplyCode(std::string_view replyText) {
  if (replyText.empty()) return std::nullopt;
  Engine::Result<Engine::JsonValue> reply = Engine::Json::Parse(replyText);
  if (!reply || !reply->is_object()) return std::nullopt;
  const Engine::JsonValue* code = Engine::Json::Find(*reply, "code");
  if (!code) return std::nullopt;
  if (code->is_string()) return code->get<std::string>();
  if (code->is_number_integer()) return std::to_string(code->get<std::int64_t>());
  return std::nullopt;
}

}  // namespace Plimora::Network
