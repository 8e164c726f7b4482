// GetSpaceStorageResult: the reply of "Space/GetSpaceStorage": the five decorated-home slots of a
// user, each with its open flag ("Y" when open), file and picture. A plain record read by the JSON
// reader; any thread.
#pragma once

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

struct GetSpaceStorageResult {
  OptionalText userSeqNo;
  OptionalText spaceStorage1OpenYn;
  OptionalText spaceStorage1FilePath;
  OptionalText spaceStorage1ImageFilePath;
  OptionalText spaceStorage2OpenYn;
  OptionalText spaceStorage2FilePath;
  OptionalText spaceStorage2ImageFilePath;
  OptionalText spaceStorage3OpenYn;
  OptionalText spaceStorage3FilePath;
  OptionalText spaceStorage3ImageFilePath;
  OptionalText spaceStorage4OpenYn;
  OptionalText spaceStorage4FilePath;
  OptionalText spaceStorage4ImageFilePath;
  OptionalText spaceStorage5OpenYn;
  OptionalText spaceStorage5FilePath;
  OptionalText spaceStorage5ImageFilePath;

  // The open flag of slot 1 to 5; null for any other number.
  const OptionalText* OpenYn(int slot) const {
    switch (slot) {
      case 1:
        return &spaceStorage1OpenYn;
      case 2:
        return &spaceStorage2OpenYn;
      case 3:
        return &spaceStorage3OpenYn;
      case 4:
        return &spaceStorage4OpenYn;
      case 5:
        return &spaceStorage5OpenYn;
      default:
        return nullptr;
    }
  }
};
PLIMORA_JSON_RECORD(GetSpaceStorageResult, userSeqNo, spaceStorage1OpenYn, spaceStorage1FilePath,
                    spaceStorage1ImageFilePath, spaceStorage2OpenYn, spaceStorage2FilePath, spaceStorage2ImageFilePath,
                    spaceStorage3OpenYn, spaceStorage3FilePath, spaceStorage3ImageFilePath, spaceStorage4OpenYn,
                    spaceStorage4FilePath, spaceStorage4ImageFilePath, spaceStorage5OpenYn, spaceStorage5FilePath,
                    spaceStorage5ImageFilePath)

}  // namespace Plimora::Network
