// Space: the named base of Group and SpaceLayer. A plain record; main thread.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace ZARARezaz {

struct Space {
  std::string name;
};
PLIMORA_JSON_RECORD(Space, name)

}  // namespace ZARARezaz
