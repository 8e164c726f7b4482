// RoadEducationClassInfo: the entry record of an education class: who teaches it, the class and
// the session the backend gave it, and (from its bases) the class's town and its scene. Plain value;
// any thread.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/education/RoadEducationDecorateInfo.h"

namespace Plimora {

struct RoadEducationClassInfo : RoadEducationDecorateInfo {
  std::int32_t teacherSeqNo = 0;
  std::string teacherNickname;
  // The class's session name as the backend gives it; every client of the class uses it unchanged.
  std::string sessionName;
  std::int32_t classSeqNo = 0;
  std::string className;
};

}  // namespace Plimora
