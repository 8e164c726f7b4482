// EventHallReportCell: one report reason in the event hall's video report panel. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "plimora/world/ReportType.h"

namespace Plimora {

class EventHallReportCell : public Engine::Behaviour {
 public:
  // Set on the template.
  ReportType reportType = ReportType::type1;

  ReportType GetReportType() const { return reportType; }
};

}  // namespace Plimora
