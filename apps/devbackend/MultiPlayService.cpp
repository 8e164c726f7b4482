/*
 * Holds the spaces of a JSON document by number and answers a request with the space it asks for.
 * Load checks only the parts the service relies on and keeps the rest of each space as it is. No
 * mutex guards the map, so Load has to be finished before other threads call RoomList.
 */
#include "apps/devbackend/MultiPlayService.h"

#include <charconv>

namespace Plimora::Dev {

Status MultiPlayService::Load(const Json& document, const std::string& where) {
  if (!document.is_object() || !document.contains("spaces") || !document["spaces"].is_array())
    return Status::Error("\"spaces\" must be an array", where);
  for (const Json& space : document["spaces"]) {
    if (!space.is_object() || !space.contains("spaceSeqNo") || !space["spaceSeqNo"].is_number_integer())
      return Status::Error("every space needs an integer \"spaceSeqNo\"", where);
    if (!space.contains("roomList") || !space["roomList"].is_array())
      return Status::Error("every space needs a \"roomList\" array", where);
    // Stores the whole object, extra fields included; a later space with the same number replaces
    // the earlier one.
    spaces_[space["spaceSeqNo"].get<std::int64_t>()] = space;
  }
  return Status::Ok();
}

Reply MultiPlayService::RoomList(const RecordedRequest& request) const {
  const std::string text = request.Field("spaceSeqNo").value_or("");
  std::int64_t spaceSeqNo = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), spaceSeqNo);
  // The number must fill the whole field: "7; DROP" parses as 7 but stops at the semicolon, so it
  // is refused.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return Refused("spaceSeqNo must be a decimal number");
  const auto space = spaces_.find(spaceSeqNo);
  if (space == spaces_.end()) return Refused("no space " + text);
  // The stored space itself is the result, so clients see its fields just as they were loaded.
  return Reply::Envelope(settings_.codes.success, settings_.successMessage, space->second);
}

Reply MultiPlayService::Refused(const std::string& message) const {
  return Reply::Envelope(settings_.codes.invalidRequest, message);
}

}  // namespace Plimora::Dev
