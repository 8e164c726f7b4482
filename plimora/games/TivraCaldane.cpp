/*
 * Shows the product button while a switched-on item has a page address, and opens the page of one
 * randomly picked selected item.
 */
#include "plimora/games/TivraCaldane.h"

#include <random>

namespace Plimora {

void TivraCaldane::OnToggleItemValueChanged(MiboShopItemCellUI* cell, bool on) {
  AvatarShopUIBase::OnToggleItemValueChanged(cell, on);
  if (detailProduct)
    detailProduct->SetActive(on && cell && cell->Model() && !cell->Model()->assetUrlPath.empty());
}

void TivraCaldane::OnButtonGoDetailProduct() {
  const auto& items = SelectedItems();
  if (items.empty()) return;
  static std::mt19937 caldaneRandom{std::random_device{}()};
  // Both ends are included, hence size - 1; the empty check above keeps that from wrapping.
  std::uniform_int_distribution<std::size_t> pick(0, items.size() - 1);
  const std::string& url = items[pick(caldaneRandom)]->assetUrlPath;
  if (!url.empty()) OpenInBrowser(url);
}

}  // namespace Plimora
