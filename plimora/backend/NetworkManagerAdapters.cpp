/*
 * Turns callers' callbacks into the two shapes the request routine calls, one taking a JSON value
 * and one taking the failed reply's text. Each returned lambda holds the callback by move and
 * tests it before calling. CodeForwarder goes further: it runs the text through ReplyCode, which
 * parses it and leaves the choice of code to EnvelopeCode.
 */
#include "plimora/backend/NetworkManagerAdapters.h"

#include <cstdint>

#include "engine/json/Json.h"
#include "engine/json/JsonDocument.h"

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
  Engine::Result<Engine::JsonDocument> reply = Engine::JsonDocument::Parse(replyText);
  if (!reply) return std::nullopt;
  // The document lives only until this return, so EnvelopeCode hands back its own string and not a
  // view into it.
  return EnvelopeCode(reply->Root());
}

std::optional<std::string> NetworkManagerAdapters::EnvelopeCode(Engine::JsonNode envelope) {
  Engine::JsonNode::Lookup code = envelope.Find("code");
  if (!code) return std::nullopt;
  // A text code is kept as written, so "0905" keeps its zero; a number such as 10501 is printed,
  // and 1.5 yields nothing.
  if (code.value.is_string()) return std::string(code.value.String());
  if (code.value.kind() == Engine::JsonNode::Kind::Signed) return std::to_string(code.value.Int64());
  if (code.value.kind() == Engine::JsonNode::Kind::Unsigned) return std::to_string(code.value.Uint64());
  return std::nullopt;
}

}  // namespace Plimora::Network
