// The records of an exhibition room: its exhibits in the server's order (sorting by their sort
// number is the caller's) and its board threads. The room's number is its ExhibitionType. Plain
// records read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/CodeGetter.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/media/AssetTypeCode.h"
#include "plimora/media/ExhibitionType.h"

namespace Plimora::Network {

struct ExhibitionRoomDetail {
  std::int32_t assetSeqNo = 0;
  OptionalText assetName;
  OptionalText asssetFileSize;  // the backend's spelling
  OptionalText assetFilePath;
  OptionalText assetImageFilePath;
  OptionalText assetDescriptionContent;
  std::int32_t assetVersionNo = 0;
  std::int32_t assetHashContent = 0;  // a number here, a text in MediaData
  std::int32_t assetTypeCode = 0;

  // As stored, member or not.
  Plimora::AssetTypeCode AssetTypeCode() const { return static_cast<Plimora::AssetTypeCode>(assetTypeCode); }
};
PLIMORA_JSON_RECORD(ExhibitionRoomDetail, assetSeqNo, assetName, asssetFileSize, assetFilePath, assetImageFilePath,
                    assetDescriptionContent, assetVersionNo, assetHashContent, assetTypeCode)

struct ExhibitionRoomInfo {
  std::int32_t exhibitionMediaAssetSortNo = 0;
  ExhibitionRoomDetail exhibitionRoomMediaAsset;
};
PLIMORA_JSON_RECORD(ExhibitionRoomInfo, exhibitionMediaAssetSortNo, exhibitionRoomMediaAsset)

struct ExhibitionRoomBoard {
  std::int32_t exhibitionRoomBoardSeqNo = 0;
  std::int32_t exhibitionRoomThreadSeqNo = 0;
  OptionalText exhibitionRoomThreadStartDatetime;
  OptionalText exhibitionRoomThreadEndDatetime;
};
PLIMORA_JSON_RECORD(ExhibitionRoomBoard, exhibitionRoomBoardSeqNo, exhibitionRoomThreadSeqNo,
                    exhibitionRoomThreadStartDatetime, exhibitionRoomThreadEndDatetime)

struct ExhibitionRoom {
  std::int32_t exhibitionRoomSeqNo = 0;
  OptionalText exhibitionRoomName;
  std::int32_t exhibitionRoomTypeCode = 0;
  OptionalText exhibitionRoomTypeCodeName;
  std::int32_t exhibitionRoomMediaAssetTotalCount = 0;
  std::vector<ExhibitionRoomInfo> exhibitionRoomMediaAssetList;
  std::vector<ExhibitionRoomBoard> exhibitionRoomBoardList;

  // By the room's number, not its type code.
  ExhibitionType exhibitionType() const { return CodeOf<ExhibitionType>(exhibitionRoomSeqNo); }
};
PLIMORA_JSON_RECORD(ExhibitionRoom, exhibitionRoomSeqNo, exhibitionRoomName, exhibitionRoomTypeCode,
                    exhibitionRoomTypeCodeName, exhibitionRoomMediaAssetTotalCount, exhibitionRoomMediaAssetList,
                    exhibitionRoomBoardList)

}  // namespace Plimora::Network
