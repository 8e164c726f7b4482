// VideoReport: the report panel of a video shown in a space: it is shown for one media record and
// keeps the reason the user picks. So far only showing it for a record and keeping the picked
// reason's code; sending the report comes with the media screens' own work. Owned by its GameObject
// (an instance of the report panel template); main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "plimora/backend/MediaRecords.h"

namespace Plimora {

class VideoReport : public Engine::Behaviour {
 public:
  VideoReport() = default;
  VideoReport(const VideoReport& other) = default;

  void Init(const Network::MediaData& mediaData) {
    mediaData_ = mediaData;
    selectedCode_.clear();
    gameObject()->SetActive(true);
  }
  const std::optional<Network::MediaData>& Media() const { return mediaData_; }
  // The report code ("4801" to "4804") of the reason picked, empty before a pick.
  void SelectReportCode(std::string code) { selectedCode_ = std::move(code); }
  const std::string& SelectedReportCode() const { return selectedCode_; }

 private:
  std::optional<Network::MediaData> mediaData_;
  std::string selectedCode_;
};

}  // namespace Plimora
