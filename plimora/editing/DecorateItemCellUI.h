// DecorateItemCellUIBase<TModel>: the toggle cell of the decorating catalogues: the item's icon and
// name plus a new-item badge and the badge of its asset tag. A fresh model always leaves the cell
// unselected, silently, so reused cells never report a pick. DecorateItemCellUI is the cell over
// DecorateItemData. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "plimora/editing/DecorateItemData.h"
#include "plimora/games/AssetTagTypeData.h"
#include "plimora/ui/ImageToggleUI.h"

namespace Plimora {

template <class TModel>
class DecorateItemCellUIBase : public UI::ImageToggleUI<TModel> {
 public:
  // Set on the template; either may be absent.
  Engine::Ref<Engine::Image> newBagdeImage;
  Engine::Ref<Engine::Image> categoryImage;

  DecorateItemCellUIBase() = default;
  DecorateItemCellUIBase(const DecorateItemCellUIBase& other) = default;

  void UpdateBadgeImages(bool showNewBadge, const std::string& categoryBadgeCode) {
    SetBadge(newBagdeImage.get(), nullptr);
    SetBadge(categoryImage.get(), nullptr);
    AssetTagTypeData* tags = AssetTagTypeData::Instance();
    if (showNewBadge) SetBadge(newBagdeImage.get(), tags ? tags->GetNewIcon() : nullptr, true);
    if (std::shared_ptr<Engine::Sprite> tag = tags ? tags->GetIcon(categoryBadgeCode) : nullptr)
      SetBadge(categoryImage.get(), std::move(tag), true);
  }

 protected:
  void OnAssignedModel(const std::shared_ptr<TModel>& model) override {
    UI::ImageToggleUI<TModel>::OnAssignedModel(model);
    if (model) UpdateBadgeImages(model->assetNewItemYn, model->assetTagTypeCode);
    if (Engine::Toggle* toggle = this->Toggle(); toggle && toggle->isOn()) toggle->SetIsOnWithoutNotify(false);
  }

 private:
  static void SetBadge(Engine::Image* badge, std::shared_ptr<Engine::Sprite> sprite, bool shown = false) {
    if (!badge) return;
    if (shown) badge->SetSprite(std::move(sprite));
    badge->gameObject()->SetActive(shown);
  }
};

class DecorateItemCellUI : public DecorateItemCellUIBase<DecorateItemData> {
 public:
  DecorateItemCellUI() = default;
  DecorateItemCellUI(const DecorateItemCellUI& other) = default;
};

}  // namespace Plimora
