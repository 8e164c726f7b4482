// AvatarOutfitCell: the button cell of a saved outfit: its thumbnail and, in edit mode, a check
// mark that shows whether the outfit is ticked for deletion. Owned by its GameObject; main thread
// only.
#pragma once

#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "plimora/avatar/AvatarOutfitCellData.h"
#include "plimora/ui/ImageButtonUI.h"

namespace Plimora {

enum class AvatarOutfitCellMode { Normal = 0, Edit = 1, Cnt = 2 };

class AvatarOutfitCell : public UI::ImageButtonUI<AvatarOutfitCellData> {
 public:
  // Set on the template: the mark, and its pictures unticked (0) and ticked (1).
  Engine::Ref<Engine::Image> _checkMark;
  std::array<std::shared_ptr<Engine::Sprite>, 2> _checkMarkSprites;

  AvatarOutfitCell() = default;
  AvatarOutfitCell(const AvatarOutfitCell& other) = default;

  bool IsDeletable() const { return _isDeletable; }
  void SetIsDeletable(bool on) {
    if (on == _isDeletable) return;
    _isDeletable = on;
    if (_checkMark) _checkMark->SetSprite(_checkMarkSprites[on ? 1 : 0]);
  }
  AvatarOutfitCellMode CellMode() const { return _cellMode; }
  // Leaving edit mode clears the tick; the mark shows only in edit mode.
  void SetCellMode(AvatarOutfitCellMode mode) {
    _cellMode = mode;
    if (mode != AvatarOutfitCellMode::Edit) SetIsDeletable(false);
    ShowCheckMark(mode == AvatarOutfitCellMode::Edit);
  }
  void ShowCheckMark(bool on) {
    if (_checkMark) _checkMark->gameObject()->SetActive(on);
  }

 protected:
  void ApplyIconURL(const std::shared_ptr<AvatarOutfitCellData>& model) override {
    if (model && icon) icon->SetSprite(model->iconSprite);
  }

 private:
  bool _isDeletable = false;
  AvatarOutfitCellMode _cellMode = AvatarOutfitCellMode::Normal;
};

}  // namespace Plimora
