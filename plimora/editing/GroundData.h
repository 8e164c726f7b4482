// GroundData: what a ground plot keeps of its own inside its editable object's custom name, so that
// it travels with the town save: the name the user gave it and whether it came from the older bare
// name form. A plain record; any thread.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct GroundData {
  std::string groundName;
  bool isNew = false;
};
PLIMORA_JSON_RECORD(GroundData, groundName, isNew)

}  // namespace Plimora
