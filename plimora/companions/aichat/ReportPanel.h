// ReportPanel: the one report dialog for a pet chat and for an AI-made picture: exclusive reason
// toggles, confirm and cancel. A chat report uploads the conversation as a file (Base64 of its
// UTF-16LE JSON) that is deleted once sent; a picture report sends the picture's id and index.
// Owned by its GameObject; main thread only.
//
//   report->Show(chatEntries);          // or report->Show(uuid, imageIndex)
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/LocalDateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/backend/AiChatRecords.h"

namespace Plimora {

namespace UI {
class NotificationPanel;
}

// One line of a reported conversation.
struct ChatData {
  std::optional<std::string> owner;
  std::optional<std::string> messege;
};

struct ReportData {
  std::optional<std::string> reportDetail;
  std::vector<ChatData> chatData;

  // The file's text: the record's JSON, as UTF-16LE, in Base64.
  std::string Encode() const;
};

class ReportPanel : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Blueprints/UI/ReportPanel";
  static constexpr const char* kReceivedText = "신고가 접수되었습니다";
  static constexpr const char* kFailedText = "서버 요청에 실패하였습니다.\n네트워크 상태를 확인해주세요.";
  static constexpr std::array<Network::ReportAPI, 4> reportcode = {
      Network::ReportAPI::inappropriate, Network::ReportAPI::noxious,
      Network::ReportAPI::PersonalInformationextrusion, Network::ReportAPI::etc};

  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::Button> cancelButton;
  Engine::Ref<Engine::ToggleGroup> toggleGroup;
  std::vector<Engine::Ref<Engine::Toggle>> toggles;  // each one's second child holds its label
  // The slide-in notice of a received chat report, under a holder it shows; without it, a popup.
  Engine::Ref<UI::NotificationPanel> notification;

  static void BuildTemplate(Engine::GameObject& root);

  void Awake() override;
  void Show(const std::vector<Network::AIChatData>& aIChatDatas);
  void Show(std::string uuid, std::int32_t idx);
  void CreateTextFile(const std::vector<Network::AIChatData>& aIChatDatas);
  void OnToggleClcik(bool value);
  void OnclickCancelButton();
  void OnclickConfirmButton();

  const std::optional<ReportData>& Report() const { return reportData; }
  // "yyyyMMdd_" + nickname + "_NPCTalkReportData.txt" in the persistent data folder; characters a
  // file name cannot hold are replaced.
  static std::filesystem::path ReportFilePath(const Engine::LocalDateTime& date, std::string_view nickname);

 private:
  Engine::Task<> ReportChat();
  Engine::Task<> ReportImage();
  // The position of the first toggle that is on, none when all are off.
  std::optional<std::size_t> SelectedReason() const;
  static void Popup(const char* text);

  std::string playerName;
  std::string petName;
  std::optional<ReportData> reportData;
  std::string aiImageUuid;
  std::int32_t imageIdx = -1;
};

}  // namespace Plimora
