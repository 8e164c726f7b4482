// MemoData: a note as the memo panel hands it to a store and as the readers attach it to a custom
// emoji record: the memo's info and the placement texts of its post-it object. So far the fields the
// emoji record carries; the memo screens add their use of the placement with their own work. A plain
// record read and written by the JSON reader; any thread.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/MemoRecords.h"

namespace Plimora {

struct MemoData {
  Network::MemoInfo info;
  // Each a position with two decimals followed by an angle in whole degrees; empty without a post-it.
  std::string memoLocationX;
  std::string memoLocationY;
  std::string memoLocationZ;
};
PLIMORA_JSON_RECORD(MemoData, info, memoLocationX, memoLocationY, memoLocationZ)

}  // namespace Plimora
