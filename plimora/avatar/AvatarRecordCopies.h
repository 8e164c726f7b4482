// The copy rules of the avatar records: a copied outfit takes the item numbers and a map of its own,
// never the unread "accessory" number; a copied set copies its outfits and shares their thumbnails.
// Plain functions over plain records; any thread.
#pragma once

#include <memory>

#include "plimora/backend/AvatarRecords.h"

namespace Plimora {

AvatarSave CopyAvatarSave(const AvatarSave& other);
AvatarOutfitSave MakeOutfitSave(std::shared_ptr<Engine::Texture2D> thumbnail, const AvatarSave& save);
AvatarSet CloneAvatarSet(const AvatarSet& other);

}  // namespace Plimora
