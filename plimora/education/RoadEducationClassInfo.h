// RoadEducationClassInfo: the entry record of an education class: who teaches it, the class and
// the session the backend gave it, and (from its base) the scene of the class's town. Plain value;
// any thread.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/education/RoadEducationDecorateInfo.h"

namespace Plimora {

struct RoadEducationClassInfo : RoadEducationMultiSessionInfo {
  std::int32_t teacherSeqNo = 0;
  std::string teacherNickname;
  // The class's session name as the backend gives it; every client of the class uses it unchanged.
  std::string sessionName;
  std::int32_t classSeqNo = 0;
  std::string className;
};

}  // namespace Plimora
