/*
 * Turns memo texts into request strings and service answers into plain results, keeping no state
 * between calls. User text is escaped before it enters a query or a JSON body. The two entity
 * readers differ in tolerance: EntityMessage logs and replaces a missing element with a fallback,
 * while RequiredEntityMessage reports it as a failure and leaves the reaction to its caller.
 */
#include "plimora/photo/emoji/GlimmetDialogService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "engine/net/UrlEncoding.h"
#include "engine/xml/XmlDocument.h"

namespace Plimora {
namespace {

// Matched exactly, so "Joy" would count as unknown. "neutral" is listed although the fallback is
// "Idle" as well, because a listed label logs nothing.
constexpr std::pair<std::string_view, std::string_view> kEmotionLabels[] = {
    {"joy", "Happy"}, {"sadness", "Sad"}, {"anger", "Angry"}, {"surprise", "Surprise"}, {"fear", "Fear"},
    {"neutral", "Idle"}};

}  // namespace

std::string GlimmetDialogService::Query(std::string_view text, std::string_view deviceId, std::string_view appId) {
  std::string oneLine(text);
  // Has to happen before escaping, which would otherwise encode the line feed itself.
  std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
  const std::string device(deviceId);
  return "reqmsg=" + Engine::UrlEncoding::EscapeQueryValue(oneLine) + "&event=&status=&context=&adult_yn=&spellType=" +
         "&id=" + Engine::UrlEncoding::EscapeQueryValue(device) + "&devId=" +
         Engine::UrlEncoding::EscapeQueryValue(device) + "&ru_id=&appID=" + Engine::UrlEncoding::EscapeQueryValue(appId) +
         "&MC_VER=&APP_VER=&svc_param=&s2sAddInfo&uinfo=";
}

Engine::Result<std::string> GlimmetDialogService::EntityMessage(std::string_view body) {
  Engine::Result<Engine::XmlDocument> document = Engine::XmlDocument::Parse(body);
  if (!document) {
    Engine::Debug::LogError("[GlimmetDialogService] the answer is no XML: " + document.status().ToString());
    return document.status();
  }
  Engine::Debug::Trace(std::string(body));
  // An element that is present but empty yields an empty string; the "{" below is for a missing
  // one.
  if (std::optional<Engine::XmlElement> id = document->FindFirst("serviceId")) return std::string(id->InnerText());
  // The XML holds the user's text: release builds log the line without it.
  Engine::Debug::LogError("대화서버 리턴 값 에러: " + (Engine::Debug::DetailedTraces() ? std::string(body) : std::string()));
  // Returned as a success, so callers checking ok() carry on with no entities.
  return std::string("{");
}

std::string GlimmetDialogService::EmotionOf(std::string_view label) {
  for (const auto& [from, emotion] : kEmotionLabels)
    if (label == from) return std::string(emotion);
  // "None" is logged as an error and another unknown label, such as "disgust", as a warning; both
  // end as "Idle".
  if (label == "None") {
    Engine::Debug::LogError("감정서버 리턴 값 에러: Idle");
  } else {
    Engine::Debug::LogWarning("[GlimmetDialogService] unknown emotion label read as Idle: " + std::string(label));
  }
  return "Idle";
}

std::string GlimmetDialogService::EmotionModelBody(std::string_view text) {
  // The literal stops right after "text": so that WriteString can append the escaped value; the
  // two braces then close "given" and the body.
  std::string body = R"({"user_id":"1","session_id":"1","given":{"service_name":"TextModel_6E_onnx","text":)";
  Engine::JsonWriter::WriteString(text, body);
  body += "}}";
  return body;
}

std::string GlimmetDialogService::PlainQuery(std::string_view text, std::string_view appId) {
  return "reqmsg=" + Engine::UrlEncoding::EscapeQueryValue(text) +
         "&event=&status=&context=&adult_yn=&spellType=&id=&devId=&ru_id=&appID=" +
         Engine::UrlEncoding::EscapeQueryValue(appId) + "&MC_VER=&APP_VER=&svc_param=&s2sAddInfo";
}

Engine::Result<std::string> GlimmetDialogService::RequiredEntityMessage(std::string_view body) {
  Engine::Result<Engine::XmlDocument> document = Engine::XmlDocument::Parse(body);
  // A parse failure passes its own status on; a missing element gets InvalidArgument.
  if (!document) return document.status();
  if (std::optional<Engine::XmlElement> id = document->FindFirst("serviceId")) return std::string(id->InnerText());
  return Engine::Status(Engine::StatusCode::InvalidArgument, "the dialog service's answer has no serviceId");
}

}  // namespace Plimora
