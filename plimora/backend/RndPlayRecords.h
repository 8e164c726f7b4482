// The records of the R&D play requests: one play document with its media assets, and its feedback
// counts. Every field is text, numbers included. Plain records read by the JSON reader; any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Plimora::Network {

struct RndPlayInfo {
  std::string mediaAssetSeqNo;
  std::string assetName;
  std::string assetTypeCode;
  std::string assetFileSize;
  std::string assetFilePath;
  std::string assetImageFilePath;
  std::string assetDescriptionContent;
  std::string assetVersionNo;
  std::string assetHashContent;
  std::string registrationDatetime;
  std::string registrationUserSeqNo;
  std::string lastUpdateDatetime;
  std::string lastUpdateUserSeqNo;
  std::vector<std::string> officeShopMediaAssets;
  std::vector<std::string> rndPlayAssets;
};
PLIMORA_JSON_RECORD(RndPlayInfo, mediaAssetSeqNo, assetName, assetTypeCode, assetFileSize, assetFilePath,
                    assetImageFilePath, assetDescriptionContent, assetVersionNo, assetHashContent,
                    registrationDatetime, registrationUserSeqNo, lastUpdateDatetime, lastUpdateUserSeqNo,
                    officeShopMediaAssets, rndPlayAssets)

// myFeedbackTypeCode: the requesting user's feedback, empty when none.
struct GetRndPlayResult {
  std::string rndPlaySeqNo;
  std::string rndPlayDate;
  std::string myFeedbackTypeCode;
  std::string rndPlayAssetCount;
  std::vector<RndPlayInfo> rndPlayAssetList;
};
PLIMORA_JSON_RECORD(GetRndPlayResult, rndPlaySeqNo, rndPlayDate, myFeedbackTypeCode, rndPlayAssetCount,
                    rndPlayAssetList)

struct GetRndPlayFeedbackResult {
  std::string rndPlaySeqNo;
  std::string feedbackLikeCount;
  std::string feedbackRecommendCount;
  std::string feedbackInterestCount;
  std::string feedbackUsefulCount;
  std::string feedbackSympathyCount;
};
PLIMORA_JSON_RECORD(GetRndPlayFeedbackResult, rndPlaySeqNo, feedbackLikeCount, feedbackRecommendCount,
                    feedbackInterestCount, feedbackUsefulCount, feedbackSympathyCount)

}  // namespace Plimora::Network
