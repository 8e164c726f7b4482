// The records of the user's avatar set as the avatar requests carry them: the avatar file (the set as
// JSON: the outfit worn now and the saved outfits, each with its item numbers per part slot) and the
// reply of the avatar lookup. Thumbnails travel beside the file and never inside it. Plain values
// read and written by the JSON reader and writer; any thread.
//
//   Engine::Result<AvatarSet> set = Engine::Json::FromJson<AvatarSet>(avatarFileText);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/ResSignIn.h"

namespace Engine {
class Texture2D;
}

namespace Plimora {

// One outfit: item seq nos per slot; an accessory type code that is absent is an empty slot.
struct AvatarSave {
  std::int32_t avatarId = 0;
  std::int32_t hair = 0;
  std::int32_t top = 0;
  std::int32_t bottom = 0;
  std::int32_t shoes = 0;
  std::int32_t accessory = 0;
  std::map<std::string, std::int32_t> accessories;
};
PLIMORA_JSON_RECORD(AvatarSave, avatarId, hair, top, bottom, shoes, accessory, accessories)

// A saved outfit with its picture; the picture is not part of the file.
struct AvatarOutfitSave : AvatarSave {
  std::shared_ptr<Engine::Texture2D> Thumbnail;
};
PLIMORA_JSON_RECORD_DERIVED(AvatarOutfitSave, AvatarSave)

struct AvatarSet {
  std::optional<AvatarSave> current;
  std::vector<AvatarOutfitSave> outfits;
};
PLIMORA_JSON_RECORD(AvatarSet, current, outfits)

}  // namespace Plimora

namespace Plimora::Network {

// "Avatar/GetAvatar": the avatar file's full address and the outfit thumbnails' paths, numbered 1 to 5
// (absolute, or relative to the download base). The sign-in record carries the same block.
using GetAvatarResult = ResSignIn::AvatarInfo;

}  // namespace Plimora::Network
