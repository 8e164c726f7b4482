/*
 * Shows one shop item in a grid cell: the base class takes the model, then the badges and the
 * toggle's state are set from it. BuildTemplate makes the same parts in code, with both badges
 * hidden.
 */
#include "plimora/games/MiboShopItemCellUI.h"

#include "engine/ui/Toggle.h"
#include "plimora/games/AssetTagTypeData.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void MiboShopItemCellUI::OnAssignedModel(const std::shared_ptr<ShopItemData>& model) {
  ImageToggleUI::OnAssignedModel(model);
  // A null model leaves the badges and the toggle as they were.
  if (!model) return;
  UpdateBadgeImages(model->assetNewItemYn, model->assetTagTypeCode);
  PurchaseInteractableUpdate();
}

void MiboShopItemCellUI::UpdateBadgeImages(bool isNew, const std::string& tagCode) {
  // Both badges are hidden first, so a cell that gets another item does not keep the badges of the
  // last one. Without tag data they stay hidden.
  for (Engine::Image* badge : {newBagdeImage.get(), categoryImage.get()})
    if (badge) badge->gameObject()->SetActive(false);
  const AssetTagTypeData* tags = AssetTagTypeData::Instance();
  if (!tags) return;
  if (isNew && newBagdeImage) {
    newBagdeImage->SetSprite(tags->GetNewIcon());
    newBagdeImage->gameObject()->SetActive(true);
  }
  // A tag code that has no icon leaves the tag badge hidden.
  if (std::shared_ptr<Engine::Sprite> icon = tags->GetIcon(tagCode); icon && categoryImage) {
    categoryImage->SetSprite(std::move(icon));
    categoryImage->gameObject()->SetActive(true);
  }
}

void MiboShopItemCellUI::PurchaseInteractableUpdate() {
  if (toggle && Model()) toggle->SetInteractable(!Model()->purchaseAssetsYn);
}

void MiboShopItemCellUI::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  UIBuild::Place(root, {200, 240});
  UIBuild::Fill(root, Engine::Color::white());
  auto* cell = root.AddComponent<MiboShopItemCellUI>();
  cell->toggle = root.AddComponent<Engine::Toggle>();
  cell->icon = UIBuild::Child("Icon", root.transform(), {160, 160}, {0, 20})->gameObject()->AddComponent<Engine::Image>();
  cell->label = UIBuild::MakeLabel("Label", root.transform(), "", {200, 50}, 28);
  Engine::RectTransform::Of(cell->label->transform())->SetAnchoredPosition({0, -90});
  cell->newBagdeImage =
      UIBuild::Child("NewBadge", root.transform(), {50, 50}, {-70, 95})->gameObject()->AddComponent<Engine::Image>();
  cell->categoryImage =
      UIBuild::Child("TagBadge", root.transform(), {50, 50}, {70, 95})->gameObject()->AddComponent<Engine::Image>();
  // The badges must not take touches meant for the toggle, and they wait for UpdateBadgeImages to
  // show them.
  for (Engine::Image* badge : {cell->newBagdeImage.get(), cell->categoryImage.get()}) {
    badge->SetRaycastTarget(false);
    badge->gameObject()->SetActive(false);
  }
}

}  // namespace Plimora
