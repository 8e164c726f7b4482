// GlimmetDialogService: what the custom emoji composer sends to and reads from its two outside
// services: the dialog service's query for the entities of a memo text and the entity message of its
// XML answer, and the emotion of the emotion model's label. Pure functions; main thread only (they log).
//
//   std::string url = host + std::string(GlimmetDialogService::kPath) + "?" +
//                     GlimmetDialogService::Query(text, deviceId, appId);
//   Engine::Result<std::string> message = GlimmetDialogService::EntityMessage(body);   // "{...}" or "{"
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Result.h"

namespace Plimora {

class GlimmetDialogService {
 public:
  static constexpr std::string_view kPath = "/zdialog_aiy/web/getActionGetBroker";

  // The query, fields in the service's order; line feeds of the text become blanks.
  static std::string Query(std::string_view text, std::string_view deviceId, std::string_view appId);
  // The inner text of the first "serviceId" element; "{" (no entities) when there is none. A body
  // that is not XML is a failure. The answer holds the user's text, so it is traced in debug builds only.
  static Engine::Result<std::string> EntityMessage(std::string_view body);
  // The emotion of a model label ("joy" -> "Happy"); "None" and unknown labels read as "Idle".
  static std::string EmotionOf(std::string_view label);

  // ---- the composer's self-contained extraction, which asks both services itself ----
  static constexpr std::string_view kEmotionModelPath = "/Communication/CreateGlimmetContents";
  // The emotion model's request body, members in the model's order.
  static std::string EmotionModelBody(std::string_view text);
  // The query with the text's line feeds kept, no device ids and no user info.
  static std::string PlainQuery(std::string_view text, std::string_view appId);
  // The inner text of the first "serviceId" element, which must be there; nothing is logged.
  static Engine::Result<std::string> RequiredEntityMessage(std::string_view body);
};

}  // namespace Plimora
