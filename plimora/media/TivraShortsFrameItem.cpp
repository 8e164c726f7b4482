/*
 * Keeps the first frame it is given and reports it through OnSelect when switched on; switching
 * off is not reported.
 */
#include "plimora/media/TivraShortsFrameItem.h"

namespace Plimora {

void TivraShortsFrameItem::Set(const TivraShortFrameInfo& frame, const Engine::GameObject* toggleGroupObject) {
  if (!IsBound()) info = frame;
  const Engine::Ref<TivraShortsFrameItem> self(this);
  Bind(toggleGroupObject, info.isDefault, info.thumbnameImage, [self](bool on) {
    if (on && self && self->OnSelect) self->OnSelect(self->info);
  });
}

}  // namespace Plimora
