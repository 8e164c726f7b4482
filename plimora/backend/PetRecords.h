// The records of the pet endpoints: the registration the creation answers and the pet with its worn
// items as read back. Flags are "Y"/"N" text. Plain records read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

struct ResCreatePetInfo {
  std::int32_t userSeqNo = 0;
  OptionalText petName;
  OptionalText petTypeCode;
  OptionalText petUserCallName;  // what the pet calls its owner
  OptionalText petActivateYn;
  OptionalText petInitialTalkYn;  // "Y": the first talk has happened
  OptionalText registrationDatetime;
  OptionalText lastUpdateDatetime;
};
PLIMORA_JSON_RECORD(ResCreatePetInfo, userSeqNo, petName, petTypeCode, petUserCallName, petActivateYn, petInitialTalkYn,
                    registrationDatetime, lastUpdateDatetime)

// An empty slot has no asset.
struct ResGetPetInfo {
  std::int32_t userSeqNo = 0;
  OptionalText petName;
  OptionalText petTypeCode;
  OptionalText petTypeCodeName;
  OptionalText petTypeCodeValue;
  OptionalText petUserCallName;
  OptionalText petActivateYn;
  OptionalText petInitialTalkYn;
  std::optional<std::int32_t> petCollarAssetSeqNo;
  std::optional<std::int32_t> petCapAssetSeqNo;
  std::optional<std::int32_t> petClothAssetSeqNo;
  std::optional<std::int32_t> petShoesAssetSeqNo;
};
PLIMORA_JSON_RECORD(ResGetPetInfo, userSeqNo, petName, petTypeCode, petTypeCodeName, petTypeCodeValue, petUserCallName,
                    petActivateYn, petInitialTalkYn, petCollarAssetSeqNo, petCapAssetSeqNo, petClothAssetSeqNo,
                    petShoesAssetSeqNo)

}  // namespace Plimora::Network
