/*
 * Copies avatar records field by field, with CopyAvatarSave() as the one place that lists the
 * items and the other two functions built on it.
 */
#include "plimora/avatar/AvatarRecordCopies.h"

namespace Plimora {

AvatarSave CopyAvatarSave(const AvatarSave& other) {
  // An item field added to the record has to be listed here too, or copies lose it silently.
  return AvatarSave{.avatarId = other.avatarId,
                    .hair = other.hair,
                    .top = other.top,
                    .bottom = other.bottom,
                    .shoes = other.shoes,
                    .accessory = 0,
                    .accessories = other.accessories};
}

AvatarOutfitSave MakeOutfitSave(std::shared_ptr<Engine::Texture2D> thumbnail, const AvatarSave& save) {
  AvatarOutfitSave outfit;
  // Assigns only the AvatarSave part; when `save` is itself an outfit, its thumbnail is not
  // carried over.
  static_cast<AvatarSave&>(outfit) = CopyAvatarSave(save);
  outfit.Thumbnail = std::move(thumbnail);
  return outfit;
}

AvatarSet CloneAvatarSet(const AvatarSet& other) {
  AvatarSet copy;
  if (other.current) copy.current = CopyAvatarSave(*other.current);
  copy.outfits.reserve(other.outfits.size());
  for (const AvatarOutfitSave& outfit : other.outfits) copy.outfits.push_back(MakeOutfitSave(outfit.Thumbnail, outfit));
  return copy;
}

}  // namespace Plimora
