// TivraShortsEmotionItem: one emotion of the shorts edit list: a toggle with the emotion's thumbnail,
// in the one toggle group of all emotions, passing every change of its state on. Owned by its
// GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/media/TivraShortsEmotion.h"
#include "plimora/media/TivraShortsToggleItem.h"

namespace Plimora {

class TivraShortsEmotionItem : public TivraShortsToggleItem {
 public:
  std::function<void(bool)> OnSelect;
  TivraShortEmotionInfo info;

  TivraShortsEmotionItem() = default;
  TivraShortsEmotionItem(const TivraShortsEmotionItem&) = default;

  // The first time, takes the emotion and joins the holder's toggle group.
  void Set(const TivraShortEmotionInfo& emotion, const Engine::GameObject* toggleGroupObject);
  const TivraShortEmotionInfo& GetEmotionInfo() const { return info; }
};

}  // namespace Plimora
