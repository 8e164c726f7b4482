/*
 * Keeps the first emotion it is given and leaves the toggle's setup to Bind, passing both on and
 * off to OnSelect.
 */
#include "plimora/media/TivraShortsEmotionItem.h"

namespace Plimora {

void TivraShortsEmotionItem::Set(const TivraShortEmotionInfo& emotion, const Engine::GameObject* toggleGroupObject) {
  if (!IsBound()) info = emotion;
  const Engine::Ref<TivraShortsEmotionItem> self(this);
  Bind(toggleGroupObject, false, info.thumbnameImage, [self](bool on) {
    if (self && self->OnSelect) self->OnSelect(on);
  });
}

}  // namespace Plimora
