// ResRefresh: the answer of the token refresh, whose four token fields replace those of the session
// record. A plain record read by the JSON reader; any thread.
#pragma once

#include <cstdint>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

struct ResRefresh {
  std::int32_t userSeqNo = 0;
  OptionalText accessToken;
  OptionalText accessTokenExpireAt;
  OptionalText refreshToken;
  OptionalText refreshTokenExpireAt;
  OptionalText now;
};
PLIMORA_JSON_RECORD(ResRefresh, userSeqNo, accessToken, accessTokenExpireAt, refreshToken, refreshTokenExpireAt, now)

}  // namespace Plimora::Network
