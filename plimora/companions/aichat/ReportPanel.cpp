/*
 * Runs the report dialog from opening to upload. The Show overload that was called decides the
 * kind of report: the chat one fills reportData, the picture one leaves it empty and keeps an id,
 * and the confirm button branches on that. Toggle changes enable or disable confirm, and the
 * chosen toggle's position selects the reason code. Both uploads are coroutines that check after
 * the wait whether the panel still exists.
 */
#include "plimora/companions/aichat/ReportPanel.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf16Le.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/companions/PetManager.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// Keeps an absent text apart from an empty one: none becomes JSON null, "" stays "".
Engine::JsonValue TextOrNull(const std::optional<std::string>& text) {
  return text ? Engine::JsonValue(*text) : Engine::JsonValue(nullptr);
}

// Relies on the row's child order, mark at 0 and label at 1; a row with fewer children or no text
// component gives "".
std::string LabelOf(const Engine::Toggle& toggle) {
  Engine::Transform* holder = toggle.transform();
  if (holder->childCount() < 2) return {};
  const auto* label = holder->GetChild(1)->gameObject()->GetComponent<Engine::Text>();
  return label ? label->text() : std::string();
}

bool WriteReportFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

// The chain is record to JSON, UTF-8 to UTF-16LE, then Base64. Text that cannot be converted gives
// an empty string instead of an error.
std::string ReportData::Encode() const {
  Engine::JsonValue lines = Engine::JsonValue::array();
  for (const ChatData& line : chatData) lines.push_back({{"owner", TextOrNull(line.owner)}, {"messege", TextOrNull(line.messege)}});
  const Engine::JsonValue record = {{"reportDetail", TextOrNull(reportDetail)}, {"chatData", lines}};
  Engine::Result<Engine::Bytes> wide = Engine::Utf16Le::FromUtf8(record.dump());
  return wide ? Engine::Base64::Encode(*wide) : std::string();
}

// The nickname is user text, so separators and reserved characters become '_' and the result stays
// one name inside the folder: "../a/b:c" turns into ".._a_b_c".
std::filesystem::path ReportPanel::ReportFilePath(const Engine::LocalDateTime& date, std::string_view nickname) {
  char day[16];
  std::snprintf(day, sizeof day, "%04d%02d%02d", date.year, date.month, date.day);
  std::string name(nickname);
  // The unsigned cast matters: bytes of Korean UTF-8 text are 0x80 and up, and as signed chars
  // they would be negative, pass the < 0x20 test and be replaced.
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
  return Engine::Application::persistentDataPath() / (std::string(day) + "_" + name + "_NPCTalkReportData.txt");
}

// Confirm starts disabled because no reason is chosen yet. The listeners hold a Ref and test it,
// so an event that arrives after the panel is gone does nothing.
void ReportPanel::Awake() {
  const Engine::Ref<ReportPanel> self(this);
  for (const auto& toggle : toggles)
    if (toggle)
      toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnToggleClcik(on);
      });
  if (confirmButton) {
    confirmButton->SetInteractable(false);
    confirmButton->onClick.AddListener([self] {
      if (self) self->OnclickConfirmButton();
    });
  }
  if (cancelButton)
    cancelButton->onClick.AddListener([self] {
      if (self) self->OnclickCancelButton();
    });
}

void ReportPanel::Show(const std::vector<Network::AIChatData>& aIChatDatas) {
  reportData.reset();
  aiImageUuid.clear();
  gameObject()->SetActive(true);
  CreateTextFile(aIChatDatas);
}

// Resetting reportData is what makes confirm take the picture path; a record left from an earlier
// chat report would send that chat instead.
void ReportPanel::Show(std::string uuid, std::int32_t idx) {
  imageIdx = idx;
  aiImageUuid = std::move(uuid);
  reportData.reset();
  gameObject()->SetActive(true);
}

// Builds the record in memory only; ReportChat writes the file, using the playerName set here for
// its name. Entries other than the player's and the pet's lines, such as spacers and loading
// bubbles, are left out.
void ReportPanel::CreateTextFile(const std::vector<Network::AIChatData>& aIChatDatas) {
  playerName = Network::MiboNetworkManager::Instance().GetUserData().nickname().value_or("");
  const std::optional<PetData>& pet = PetManager::Instance()->PetRecord();
  petName = pet ? pet->petName : std::string();
  ReportData report;
  for (const Network::AIChatData& entry : aIChatDatas) {
    if (entry.cellType == Network::NPCTalkCellType::MyChat)
      report.chatData.push_back({playerName, entry.Message()});
    else if (entry.cellType == Network::NPCTalkCellType::NPCChat)
      report.chatData.push_back({petName, entry.Message()});
  }
  reportData = std::move(report);
}

// The argument is ignored, since one toggle going off does not tell whether another is on; the
// group knows.
void ReportPanel::OnToggleClcik(bool) {
  if (confirmButton && toggleGroup) confirmButton->SetInteractable(toggleGroup->AnyTogglesOn());
}

// Also closes the dialog after a successful report. The toggles are cleared without notifying, so
// OnToggleClcik does not run and confirm has to be disabled here.
void ReportPanel::OnclickCancelButton() {
  gameObject()->SetActive(false);
  for (const auto& toggle : toggles)
    if (toggle) toggle->SetIsOnWithoutNotify(false);
  if (confirmButton) confirmButton->SetInteractable(false);
}

void ReportPanel::OnclickConfirmButton() {
  if (reportData)
    ReportChat().Forget();
  else
    ReportImage().Forget();
}

// The index is used on both toggles and reportcode, so the loop stops at the shorter of the two.
std::optional<std::size_t> ReportPanel::SelectedReason() const {
  for (std::size_t i = 0; i < toggles.size() && i < reportcode.size(); ++i)
    if (toggles[i] && toggles[i]->isOn()) return i;
  return std::nullopt;
}

// The file goes once the upload has ended, sent or not: a conversation is not left on the device.
Engine::Task<> ReportPanel::ReportChat() {
  // Call only with reportData set, as OnclickConfirmButton does; it is dereferenced below without
  // a test.
  const Engine::Ref<ReportPanel> self(this);
  const std::optional<std::size_t> reason = SelectedReason();
  if (!reason) co_return;
  Engine::Toggle* active = toggleGroup ? toggleGroup->GetFirstActiveToggle() : toggles[*reason].get();
  reportData->reportDetail = active ? LabelOf(*active) : std::string();
  const std::filesystem::path file = ReportFilePath(Engine::WallClock::LocalNow(), playerName);
  if (!WriteReportFile(file, reportData->Encode())) {
    Engine::Debug::LogError("ReportPanel: cannot write " + file.string());
    co_return;
  }
  const bool sent = co_await Network::MiboNetworkManager::Instance().SetAiNpcReport(reportcode[*reason], file.string());
  // The error_code overload does not throw if the file is already gone. Removal comes before the
  // checks on sent and self and uses only locals, so it happens even when the panel was destroyed
  // during the upload.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  if (!sent || !self) co_return;
  OnclickCancelButton();
  if (!notification) {
    Popup(kReceivedText);
    co_return;
  }
  // The holder may be inactive, which would keep the notice hidden, so it is activated before the
  // window opens.
  if (Engine::Transform* holder = notification->transform()->parent()) holder->gameObject()->SetActive(true);
  notification->OpenWindow();
}

Engine::Task<> ReportPanel::ReportImage() {
  const Engine::Ref<ReportPanel> self(this);
  const std::optional<std::size_t> reason = SelectedReason();
  if (!reason || aiImageUuid.empty()) co_return;
  // Picture codes are computed rather than looked up: the first reason's value plus the toggle's
  // position. With 6905 as the first, toggle 2 sends 6907, so the enum's order has to follow the
  // toggles' order.
  const auto code = static_cast<Network::AIImageReportAPI>(
      static_cast<std::int32_t>(Network::AIImageReportAPI::inappropriate) + static_cast<std::int32_t>(*reason));
  const bool sent = co_await Network::MiboNetworkManager::Instance().SetAiImageReport(aiImageUuid, imageIdx, code);
  if (!self) co_return;
  // A failed request leaves the dialog and its choice in place for another try; the popup tells
  // the outcome either way.
  if (sent) OnclickCancelButton();
  Popup(sent ? kReceivedText : kFailedText);
}

void ReportPanel::Popup(const char* text) {
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(text)) popup->Show();
}

}  // namespace Plimora
