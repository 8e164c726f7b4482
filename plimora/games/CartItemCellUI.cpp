/*
 * Adds the item's name and its ready-made picture to what the base class does with a cart model,
 * and builds the template the cells are made from.
 */
#include "plimora/games/CartItemCellUI.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void CartItemCellUI::OnAssignedModel(const std::shared_ptr<ShopItemInCartData>& model) {
  // Escaping makes markup in the name appear as plain characters.
  if (assetName && model) assetName->SetText(Engine::RichTextMarkup::Escape(model->assetName));
  ImageItemUIBase::OnAssignedModel(model);
}

void CartItemCellUI::ApplyIconURL(const std::shared_ptr<ShopItemInCartData>& model) {
  if (model && model->itemSprite && icon) {
    icon->SetSprite(model->itemSprite);
    return;
  }
  ImageItemUIBase::ApplyIconURL(model);
}

void CartItemCellUI::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  // With offsets taken from the centre, the icon spans -340 to -240, the name -210 to 170 and the
  // price 180 to 340, all within the half width of 350.
  UIBuild::Place(root, {700, 110});
  auto* cell = root.AddComponent<CartItemCellUI>();
  cell->icon = UIBuild::Child("Icon", root.transform(), {100, 100}, {-290, 0})->gameObject()->AddComponent<Engine::Image>();
  cell->assetName = UIBuild::MakeLabel("AssetName", root.transform(), "", {380, 100}, 30);
  Engine::RectTransform::Of(cell->assetName->transform())->SetAnchoredPosition({-20, 0});
  cell->label = UIBuild::MakeLabel("Price", root.transform(), "", {160, 100}, 30);
  Engine::RectTransform::Of(cell->label->transform())->SetAnchoredPosition({260, 0});
}

}  // namespace Plimora
