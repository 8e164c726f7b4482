/*
 * Fills and builds the popup that reports a consent change. BuildTemplate lays out the object tree
 * and wires its labels into the component's fields; Init later writes them, choosing between two
 * pairs of format strings by consent type and putting the result word into {0}. RegisterTemplate
 * ties the builder to its path, so it has to run before the popup is requested by name.
 */
#include "plimora/lobby/PlimoraUIAdPermissionResultPopup.h"

#include <cstdio>

#include "engine/core/WallClock.h"
#include "engine/ui/CanvasGroup.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/TextFormat.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;

constexpr const char* kCollectTitle = "광고성 정보 발송 목적 정보 수집 및 이용을\n<color=#4a56ff>{0}</color>하였습니다.";
constexpr const char* kCollectInfo = "광고성 정보 발송 목적 수집·이용 동의: <color=#4a56ff>{0}</color>";
constexpr const char* kReceiveTitle =
    "혜택 제공을 위한 개인정보 수집·이용 및\n정보/광고 수신을 <color=#4a56ff>{0}</color>하였습니다.";
constexpr const char* kReceiveInfo =
    "혜택 제공을 위한 개인정보 수집·이용 및 정보/광고 수신 동의: <color=#4a56ff>{0}</color>";
constexpr const char* kTime = "전송자:(주)웬들\n처리일시: {0}";

// Local wall-clock time to the second in zero-padded fields, such as "2024. 03. 01 08:59:59";
// milliseconds are dropped, not rounded.
std::string NowText() {
  const Engine::LocalDateTime t = Engine::WallClock::LocalNow();
  // The usual text is 21 characters plus the terminator; snprintf cuts off anything beyond the
  // buffer instead of overrunning it.
  char text[40];
  std::snprintf(text, sizeof text, "%04d. %02d. %02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

Engine::Text* Line(const char* name, Engine::Transform* box, Engine::Vector2 position, Engine::Vector2 size) {
  Engine::Text* label = UIBuild::MakeLabel(name, box, "", size, 30);
  label->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(position);
  label->SetColor(Engine::Color::black());
  return label;
}

}  // namespace

void PlimoraUIAdPermissionResultPopup::Init(Types type, bool isOn) {
  const std::string word(isOn ? kAgreed : kWithdrawn);
  const bool receive = type == Types::Receive;
  if (_title) _title->SetText(TextFormat::Format(receive ? kReceiveTitle : kCollectTitle, {word}));
  if (_info) _info->SetText(TextFormat::Format(receive ? kReceiveInfo : kCollectInfo, {word}));
  // The time is taken when Init runs, not when the popup is shown, so a reused popup needs Init
  // again.
  if (_Time) _Time->SetText(TextFormat::Format(kTime, {NowText()}));
}

void PlimoraUIAdPermissionResultPopup::RegisterTemplate() {
  UI::UIBlueprints::AddLocalPopup(kTemplatePath, &BuildTemplate);
}

void PlimoraUIAdPermissionResultPopup::BuildTemplate(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  UIBuild::Fill(root, Engine::Color(0, 0, 0, 0.6f));
  root.AddComponent<Engine::CanvasGroup>();
  auto* panel = root.AddComponent<UI::NotificationPanel>();
  Engine::RectTransform* box = UIBuild::Child("Box", root.transform(), {800, 560});
  UIBuild::Fill(*box->gameObject(), Engine::Color::white());
  auto* popup = root.AddComponent<PlimoraUIAdPermissionResultPopup>();
  // This field and confirmButton are inherited; the panel is added to the same root before the
  // popup so that it can be assigned here.
  popup->notificationManager = panel;
  popup->_title = Line("Title", box, {0, 170}, {740, 120});
  popup->_info = Line("Info", box, {0, 50}, {740, 100});
  popup->_Time = Line("Time", box, {0, -60}, {740, 100});
  popup->confirmButton = UIBuild::MakeButton("ConfirmButton", box, std::string(StringDefine::BTN_CONFIRM), {300, 100}, {0, -200});
}

}  // namespace Plimora
