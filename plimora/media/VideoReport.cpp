/*
 * Builds the report panel, takes the user's pick and description, and sends a report from them.
 * BuildTemplate wires the toggles to store their cell in TogCell, and a press of the send button
 * turns that cell into a code through SelectedReportCode and CheckReportTypeCode. Init has to
 * supply the media record first, since without one OnClickReport does nothing. Sending also closes
 * the panel, so the answer arrives through ShowAnswer, which needs no instance. Awake stops the
 * joystick and OnClickClose gives it back.
 */
#include "plimora/media/VideoReport.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

PlayerControlUI* ReportJoystick() {
  Client* client = Client::GetInstance();
  return client ? client->PlayerControlUI() : nullptr;
}

}  // namespace

void VideoReport::Awake() {
  if (PlayerControlUI* joystick = ReportJoystick()) joystick->OnStopDragging();
}

void VideoReport::Init(const Network::MediaData& mediaData) {
  mediaAssetInfo = mediaData;
  // A pick left from an earlier record would otherwise be sent for this one.
  TogCell = nullptr;
  gameObject()->SetActive(true);
}

std::optional<std::string> VideoReport::CheckReportTypeCode(ReportType reportType) {
  std::string code = ReportCode(reportType);
  if (code.empty()) return std::nullopt;
  return code;
}

std::string VideoReport::SelectedReportCode() const {
  // No pick and a pick without a code both end as an empty string, the one value OnClickReport
  // tests for.
  return TogCell ? CheckReportTypeCode(TogCell->GetReportType()).value_or("") : std::string();
}

void VideoReport::OnClickReport() {
  const std::string code = SelectedReportCode();
  if (code.empty() || !mediaAssetInfo) return;
  SessionManager* sessions = SessionManager::Instance();
  const std::string owner = std::to_string(sessions->HostUserSeqNo());
  // The callbacks capture nothing, because the close below destroys the panel without waiting for
  // the answer.
  Network::NetworkManager::Instance()->MediaAssetReport(
      std::to_string(mediaAssetInfo->assetSeqNo), owner, code, inputField ? inputField->text() : std::string(),
      [] { ShowAnswer(kReportedMessage); }, [] { ShowAnswer(kReportFailedMessage); });
  OnClickClose();
}

void VideoReport::ShowAnswer(const std::string& message) {
  UI::PopupUI* popup = UI::PopupUI::Instance();
  if (!popup) return;
  popup->SetContent(message, "");
  popup->SetConfirmBtn("확인", {});
  popup->Show();
}

void VideoReport::OnClickClose() {
  if (PlayerControlUI* joystick = ReportJoystick()) joystick->OnActivateHandle();
  // Only this panel goes: its parent is the event hall's own panel.
  Engine::Destroy(gameObject());
}

void VideoReport::RegisterTemplate() { Engine::Blueprints::Register(kBlueprintPath, &BuildTemplate); }

void VideoReport::BuildTemplate(Engine::GameObject& root) {
  namespace B = UI::UIBuild;
  B::Place(root, {900, 900});
  B::Fill(root, Engine::Color::white());
  auto* report = root.AddComponent<VideoReport>();
  for (int i = 0; i < 4; ++i) {
    // Rows sit at 330, 230, 130 and 30; at a height of 90 that leaves 10 units between them.
    Engine::GameObject* row =
        B::Child("Reason" + std::to_string(i + 1), root.transform(), {800, 90}, {0, 330.0f - 100 * i})->gameObject();
    B::Fill(*row, Engine::Color(0.95f, 0.95f, 0.95f, 1));
    auto* cell = row->AddComponent<EventHallReportCell>();
    // The loop index is the enum value, so the order of the rows fixes the codes: the fourth row,
    // i = 3, sends 4804.
    cell->reportType = static_cast<ReportType>(i);
    auto* toggle = row->AddComponent<Engine::Toggle>();
    B::MakeLabel("Label", row->transform(), "신고 사유 " + std::to_string(i + 1), {700, 80});
    toggle->onValueChanged.AddPersistentListener(
        [self = Engine::Ref<VideoReport>(report), cell = Engine::Ref<EventHallReportCell>(cell)](bool on) {
          // Only switching on is passed on, so the reason switched on last is the one sent.
          if (self && on) self->OnSelectToggleCell(cell.get());
        });
    report->toggles.emplace_back(toggle);
  }
  Engine::RectTransform* field = B::Child("Description", root.transform(), {800, 200}, {-0.0f, -150});
  B::Fill(*field->gameObject(), Engine::Color(0.93f, 0.93f, 0.93f, 1));
  report->inputField = field->gameObject()->AddComponent<Engine::InputField>();
  report->inputField->SetTextComponent(B::MakeLabel("Text", field, "", {780, 180}, 28));
  Engine::Button* send = B::MakeButton("ReportButton", root.transform(), "신고하기", {300, 100}, {160, -360});
  send->onClick.AddPersistentListener([self = Engine::Ref<VideoReport>(report)] {
    if (self) self->OnClickReport();
  });
  Engine::Button* close = B::MakeButton("CloseButton", root.transform(), "닫기", {300, 100}, {-160, -360});
  close->onClick.AddPersistentListener([self = Engine::Ref<VideoReport>(report)] {
    if (self) self->OnClickClose();
  });
}

}  // namespace Plimora
