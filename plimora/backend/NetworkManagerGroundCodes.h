// GroundCodes: the server code that the ground requests tell apart, read from a refused reply's
// text. Stateless; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace Plimora::Network::GroundCodes {

// The user has no ground (yet): the list is empty and an update creates the ground.
inline constexpr std::string_view kNoGround = "10604";

// The reply's "code" as decimal text; none for a text that is not a JSON object or has no code.
inline std::optional<std::string> ReplyCode(std::string_view replyText) {
  Engine::Result<Engine::JsonValue> reply = Engine::Json::Parse(replyText);
  if (!reply || !reply->is_object()) return std::nullopt;
  const Engine::JsonValue* code = Engine::Json::Find(*reply, "code");
  if (!code) return std::nullopt;
  if (code->is_string()) return code->get<std::string>();
  if (code->is_number_integer()) return std::to_string(code->get<long long>());
  return std::nullopt;
}

}  // namespace Plimora::Network::GroundCodes
