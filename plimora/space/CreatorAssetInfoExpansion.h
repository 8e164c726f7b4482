// CreatorAssetInfoExpansion: the creator-asset reference kept with a placed furniture object in the
// scene file. A plain record shared by the records that hold it; main thread.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"
#include "plimora/editing/CreatorAssetInfo.h"
#include "plimora/space/RecordJson.h"

namespace ZARARezaz {

struct CreatorAssetInfoExpansion {
  std::string assetGroupCode;
  std::string assetTypeCode;
  std::string assetSeqNo;
  std::string assetVersionNo;
  std::string textureDownloadURL;

  Plimora::CreatorAssetInfo ToCreatorAssetInfo() const {
    return {assetGroupCode, assetTypeCode, assetSeqNo, assetVersionNo, textureDownloadURL};
  }
};
PLIMORA_JSON_RECORD(CreatorAssetInfoExpansion, assetGroupCode, assetTypeCode, assetSeqNo, assetVersionNo,
                    textureDownloadURL)

}  // namespace ZARARezaz
