// MediaRoomInfo: what a user's media room shows, the assets of its six screens and the content of its
// text box. So far the record the room's save sends; the media room itself comes with the media
// screens' own work. A plain record read and written by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct MediaRoomInfo {
  std::int32_t media1AssetSeqNo = 0;
  std::int32_t media2AssetSeqNo = 0;
  std::int32_t media3AssetSeqNo = 0;
  std::int32_t media4AssetSeqNo = 0;
  std::int32_t media5AssetSeqNo = 0;
  std::int32_t media6AssetSeqNo = 0;
  std::string mediaTextContent;
};
PLIMORA_JSON_RECORD(MediaRoomInfo, media1AssetSeqNo, media2AssetSeqNo, media3AssetSeqNo, media4AssetSeqNo,
                    media5AssetSeqNo, media6AssetSeqNo, mediaTextContent)

}  // namespace Plimora
