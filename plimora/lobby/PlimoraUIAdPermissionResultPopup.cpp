#include "plimora/lobby/PlimoraUIAdPermissionResultPopup.h"

#include <chrono>
#include <ctime>

#include "engine/ui/CanvasGroup.h"
#include "plimora/core/StringDefine.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;

std::string NowText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y.%m.%d %H:%M", &local);
  return text;
}

Engine::Text* Line(const char* name, Engine::Transform* box, Engine::Vector2 position) {
  Engine::Text* label = UIBuild::MakeLabel(name, box, "", {720, 80});
  label->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(position);
  label->SetColor(Engine::Color::black());
  return label;
}

}  // namespace

void PlimoraUIAdPermissionResultPopup::Init(Type type, bool isOn) {
  SetContent(type == Type::Receive ? "광고성 정보 수신" : "광고성 정보 발송 목적 수집 및 이용");
  if (_resultText) _resultText->SetText(std::string(isOn ? kAgreed : kWithdrawn));
  if (_dateText) _dateText->SetText(NowText());
}

void PlimoraUIAdPermissionResultPopup::RegisterTemplate() {
  UI::UIBlueprints::AddLocalPopup(kTemplatePath, &BuildTemplate);
}

void PlimoraUIAdPermissionResultPopup::BuildTemplate(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  UIBuild::Fill(root, Engine::Color(0, 0, 0, 0.6f));
  root.AddComponent<Engine::CanvasGroup>();
  auto* panel = root.AddComponent<UI::NotificationPanel>();
  Engine::RectTransform* box = UIBuild::Child("Box", root.transform(), {800, 480});
  UIBuild::Fill(*box->gameObject(), Engine::Color::white());
  auto* popup = root.AddComponent<PlimoraUIAdPermissionResultPopup>();
  popup->notificationManager = panel;
  popup->content = Line("Content", box, {0, 140});
  popup->_resultText = Line("Result", box, {0, 50});
  popup->_dateText = Line("Date", box, {0, -40});
  popup->confirmButton = UIBuild::MakeButton("ConfirmButton", box, std::string(StringDefine::BTN_CONFIRM), {300, 100}, {0, -160});
}

}  // namespace Plimora
