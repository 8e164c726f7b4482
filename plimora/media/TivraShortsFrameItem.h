// TivraShortsFrameItem: one frame of the shorts edit list: a toggle with the frame's thumbnail, on at
// first for the default frame, that names its frame when switched on. Owned by its GameObject; main
// thread only.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/media/TivraShortsFrame.h"
#include "plimora/media/TivraShortsToggleItem.h"

namespace Plimora {

class TivraShortsFrameItem : public TivraShortsToggleItem {
 public:
  std::function<void(const TivraShortFrameInfo&)> OnSelect;
  TivraShortFrameInfo info;

  TivraShortsFrameItem() = default;
  TivraShortsFrameItem(const TivraShortsFrameItem&) = default;

  // The first time, takes the frame, is switched on when it is the default and joins the holder's
  // toggle group.
  void Set(const TivraShortFrameInfo& frame, const Engine::GameObject* toggleGroupObject);
  const TivraShortFrameInfo& GetInfo() const { return info; }
};

}  // namespace Plimora
