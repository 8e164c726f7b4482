// EventHallIndoorUI: the event hall's indoor panel, which opens the report panel of a video from
// its template. A managed panel owned by its GameObject; the report panels it makes are its
// children. Main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MediaRecords.h"
#include "plimora/media/VideoReport.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class EventHallIndoorUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> videoReportPanel;

  EventHallIndoorUI() = default;
  EventHallIndoorUI(const EventHallIndoorUI& other) = default;

  // The report panel made, or null without a template holding a report.
  VideoReport* ShowvideoReportPanel(const Network::MediaData& mediaData) {
    if (!videoReportPanel) return nullptr;
    Engine::GameObject* made = Engine::Instantiate(videoReportPanel.get(), transform(), false);
    VideoReport* report = made ? made->GetComponentInChildren<VideoReport>(true) : nullptr;
    if (report) report->Init(mediaData);
    return report;
  }
};

}  // namespace Plimora
