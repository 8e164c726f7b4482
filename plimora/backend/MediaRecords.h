// The records of the media asset requests: one asset (an image, video, document or video-site link
// on a screen of some space) and a list of them. Code getters give the enumeration's zero member for
// codes it does not define; the raw code stays in its field. Plain records read by the JSON reader;
// any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/CodeGetter.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/media/AssetTypeCode.h"
#include "plimora/media/SpaceState.h"

namespace Plimora::Network {

struct MediaData {
  std::int32_t assetSeqNo = 0;
  OptionalText assetName;  // the space state's member name and the screen number, "MediaRoom_2"
  OptionalText assetFileSize;
  OptionalText assetFilePath;  // the download address
  OptionalText assetImageFilePath;
  OptionalText assetDescriptionContent;
  std::int32_t assetVersionNo = 0;
  OptionalText assetHashContent;
  std::int32_t assetTypeCode = 0;
  OptionalText assetTypeCodeName;
  std::int32_t assetScreenNo = 0;
  std::int32_t assetSpaceCode = 0;

  AssetTypeCode assetType() const { return CodeOf<AssetTypeCode>(assetTypeCode); }
  SpaceState assetSpaceState() const { return CodeOf<SpaceState>(assetSpaceCode); }
};
PLIMORA_JSON_RECORD(MediaData, assetSeqNo, assetName, assetFileSize, assetFilePath, assetImageFilePath,
                    assetDescriptionContent, assetVersionNo, assetHashContent, assetTypeCode, assetTypeCodeName,
                    assetScreenNo, assetSpaceCode)

struct MediaAssetData {
  std::int32_t userSeqNo = 0;
  std::int32_t totalItemCount = 0;
  std::vector<MediaData> assetLists;
};
PLIMORA_JSON_RECORD(MediaAssetData, userSeqNo, totalItemCount, assetLists)

}  // namespace Plimora::Network
