// GlimmetUI, the self-contained extraction: the emotion model and the dialog service asked directly.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "plimora/core/AppSettings.h"
#include "plimora/photo/emoji/GlimmetDialogService.h"
#include "plimora/photo/emoji/GlimmetUI.h"

namespace Plimora {
namespace {

std::string_view ExtractErrorName(int code) {
  switch (code) {
    case -1000: return ", Internet Connect Error";
    case -1001: return ", Occur token type Error";
    case -1002: return ", Category type Error";
    case -1003: return ", Item type Error";
    default: return ", Undefined Error";
  }
}

}  // namespace

int GlimmetUI::ErrorCheck(int code) {
  if (code > 0) return 0;
  Engine::Debug::Trace(std::to_string(code) + std::string(ExtractErrorName(code)));
  return code;
}

Engine::Task<> GlimmetUI::keywordExtract() {
  if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
    ErrorCheck(-1000);
    _iskeyExtracting = false;
    co_return;
  }
  const Engine::Ref<GlimmetUI> self(this);
  _iskeyExtracting = true;
  entities.Clear();
  const std::string text = InputText();
  co_await AskEmotionModel(text);
  if (!self) co_return;
  // Without the entities no emoji can be made: an answer without them fails the recommendation.
  std::optional<std::string> message =
      co_await AskDialogService(GlimmetDialogService::PlainQuery(text, AppSettings::Current().glimmetDialogAppId), true);
  if (!self || !message) co_return;
  BuildAutomaticEmoji(*message);
  _iskeyExtracting = false;
}

// On any failure the emotion stays as it was.
Engine::Task<> GlimmetUI::AskEmotionModel(const std::string& text) {
  const Engine::Ref<GlimmetUI> self(this);
  const std::string& host = AppSettings::Current().glimmetEmotionHost;
  if (host.empty()) co_return;
  Engine::Debug::Trace("감정 req msg: " + text);
  Engine::Debug::Trace("POST 진입 : " + text);
  Engine::WebRequest request = Engine::WebRequest::Post(host + std::string(GlimmetDialogService::kEmotionModelPath),
                                                        GlimmetDialogService::EmotionModelBody(text),
                                                        "application/json; charset=UTF-8");
  request.SetTimeout(kDialogTimeoutSeconds);
  const Engine::WebResponse response = co_await request.SendAsync();
  if (!self) co_return;
  Engine::Result<Engine::JsonValue> answer = Engine::Json::Parse(response.ok() ? response.text() : "");
  if (!answer) {
    Engine::Debug::Trace("서버 연결 안됨");
    co_return;
  }
  const Engine::JsonValue* label = Engine::Json::Find(*answer, "result");
  if (label) label = Engine::Json::Find(*label, "emotion");
  if (!label || !label->is_string()) co_return;
  // A label outside the model's six reads as Idle, as in the backend's extraction.
  emotion_return = GlimmetDialogService::EmotionOf(label->get_ref<const std::string&>());
}

}  // namespace Plimora
