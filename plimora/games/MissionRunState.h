// MissionRunState: the run state of a scripted mission's copy. Cancel is never set by the system.
#pragma once

#include <cstdint>

namespace Plimora {

enum class MissionRunState : std::int32_t { Inactive = 0, Running = 1, Completed = 2, Cancel = 3 };

}  // namespace Plimora
