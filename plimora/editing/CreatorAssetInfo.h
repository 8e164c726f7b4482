// CreatorAssetInfo: the reference of a creator-made furniture object or prop to its asset on the
// backend. For now only the five texts the space model copies into and out of its records. A plain
// record; main thread.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct CreatorAssetInfo {
  std::string assetGroupCode;
  std::string assetTypeCode;
  std::string assetSeqNo;
  std::string assetVersionNo;
  std::string textureDownloadURL;
};
PLIMORA_JSON_RECORD(CreatorAssetInfo, assetGroupCode, assetTypeCode, assetSeqNo, assetVersionNo, textureDownloadURL)

}  // namespace Plimora
