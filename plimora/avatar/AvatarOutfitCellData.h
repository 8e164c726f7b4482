// AvatarOutfitCellData: the model of a saved-outfit cell: the outfit with its thumbnail, whose
// picture the cell shows. A plain object held by std::shared_ptr; main thread only.
#pragma once

#include "plimora/backend/AvatarRecords.h"
#include "plimora/ui/ImageItemData.h"

namespace Plimora {

class AvatarOutfitCellData : public UI::SpriteImageItemData {
 public:
  AvatarOutfitCellData() = default;
  explicit AvatarOutfitCellData(AvatarOutfitSave outfit) : outfitInfo(std::move(outfit)) {}

  AvatarOutfitSave outfitInfo;
};

}  // namespace Plimora
