#include "plimora/editing/HomeDecorateEditUI.h"

#include "plimora/editing/FurnitureEditor.h"

namespace Plimora {
namespace {

// The furniture pages in the panel's order; the theme pages follow.
constexpr TrendItemCategoryCodes kCategories[] = {
    TrendItemCategoryCodes::Chair, TrendItemCategoryCodes::Appliances, TrendItemCategoryCodes::Mirror,
    TrendItemCategoryCodes::Furniture, TrendItemCategoryCodes::Frame, TrendItemCategoryCodes::Plant,
    TrendItemCategoryCodes::Prop, TrendItemCategoryCodes::Floor, TrendItemCategoryCodes::Wall,
    TrendItemCategoryCodes::Door};

}  // namespace

void HomeDecorateEditUI::SetCategoty(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(kCategories))) return;
  _selectedCategoryIndex = index;
  ShowCategory(kCategories[index]);
}

void HomeDecorateEditUI::ShowCategory(TrendItemCategoryCodes code) {
  _currentCategory = code;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kCategories)); ++i)
    if (kCategories[i] == code) _selectedCategoryIndex = i;
  OnChangeFurnitureCategory.Invoke(static_cast<std::int32_t>(code));
}

void HomeDecorateEditUI::OnCloseButtonClicked() {
  if (FurnitureEditor* editor = _editor.get()) editor->EndFurnitureEdit();
}

}  // namespace Plimora
