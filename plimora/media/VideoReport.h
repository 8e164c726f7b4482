// VideoReport: the panel in which a user reports a media item shown on a screen: one of four reasons,
// an optional description, and the report sent against the owner of the visited space. Made by the
// event hall's indoor panel from its template for one media record; the panel is its own object and
// destroys itself when closed. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/MediaRecords.h"
#include "plimora/world/EventHallReportCell.h"

namespace Plimora {

class VideoReport : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/Media/VideoReportPanel";
  static constexpr const char* kReportedMessage = "신고가 접수되었습니다";
  static constexpr const char* kReportFailedMessage = "신고 접수가 실패하였습니다";

  // Set on the template.
  Engine::Ref<EventHallReportCell> TogCell;
  Engine::Ref<Engine::InputField> inputField;
  std::vector<Engine::Ref<Engine::Toggle>> toggles;

  VideoReport() = default;
  VideoReport(const VideoReport& other) = default;

  void Awake() override;
  void Init(const Network::MediaData& mediaData);
  const std::optional<Network::MediaData>& Media() const { return mediaAssetInfo; }
  void OnSelectToggleCell(EventHallReportCell* cell) { TogCell = cell; }
  // The report code of the picked reason, empty before a pick.
  std::string SelectedReportCode() const;
  void OnClickReport();
  void OnClickClose();
  // "4801" to "4804"; none for a value that is no reason.
  static std::optional<std::string> CheckReportTypeCode(ReportType reportType);

  // The panel: four reasons, the description, send and close.
  static void BuildTemplate(Engine::GameObject& root);
  static void RegisterTemplate();

 private:
  static void ShowAnswer(const std::string& message);

  std::optional<Network::MediaData> mediaAssetInfo;
};

}  // namespace Plimora
