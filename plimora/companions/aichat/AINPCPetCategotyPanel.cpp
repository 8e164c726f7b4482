/*
 * Fills the rows with one tag per distinct category and passes the chosen one on. OnEnable starts
 * SortCategoryItem, which spreads the tags by running text length, waits a frame for the layout
 * and then orders the rows by width; later openings keep the tags already built. A click on a tag
 * ends in OnClickCategoryCell, which holds the choice in categoryText until OnClickConfirmButton
 * stores it in PetTalkDataManager.
 */
#include "plimora/companions/aichat/AINPCPetCategotyPanel.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Objects.h"
#include "engine/input/TextUnits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/aichat/PetTalkDataManager.h"

namespace Plimora {

namespace {

// The first occurrence keeps its place. A repeated name would get a second tag and also shift the
// running lengths that choose the rows.
std::vector<std::string> DistinctCategoryNames(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  std::unordered_set<std::string> seen;
  for (const std::string& name : names)
    if (seen.insert(name).second) out.push_back(name);
  return out;
}

float CategoryRowWidth(const Engine::Transform* row) {
  // A null row, or one whose transform is not a RectTransform, counts as width 0 and so sorts to
  // the end.
  const auto* rect = dynamic_cast<const Engine::RectTransform*>(row);
  return rect ? rect->rect().width : 0;
}

}  // namespace

// Names fill the rows from the last one upwards. Lengths 2, 3 and 3 give the keys 2, 5 and 8 and a
// quarter of 2, so with four rows they land in rows 3, 1 and 0.
int AINPCPetCategotyPanel::RowFor(int key, int quarter, int rowCount) {
  if (key <= quarter) return rowCount - 1;
  if (key <= 2 * quarter) return rowCount - 2;
  if (key <= 3 * quarter) return rowCount - 3;
  return 0;
}

void AINPCPetCategotyPanel::OnEnable() {
  if (petName) {
    const std::optional<PetData>& pet = PetManager::Instance()->PetRecord();
    // Escaped so that markup inside a pet's name shows as plain text.
    petName->SetText(Engine::RichTextMarkup::Escape(pet ? pet->petName : std::string()));
  }
  SortCategoryItem().Forget();
}

Engine::Task<> AINPCPetCategotyPanel::SortCategoryItem() {
  for (const Engine::Ref<CategoryCell>& cell : categoryCellList)
    if (cell && cell->transform()->childCount() > 0) co_return;  // built on an earlier opening
  const int rows = static_cast<int>(contentTransformList.size());
  if (rows == 0 || !categoryCellBlueprint) co_return;
  const std::vector<std::string> names = DistinctCategoryNames(PetTalkDataManager::Instance().PetCategoryList);
  std::vector<int> keys;
  int total = 0;
  for (const std::string& name : names) keys.push_back(total += Engine::TextUnits::Utf16Length(name));
  const int quarter = total / 4;
  const Engine::Ref<AINPCPetCategotyPanel> self(this);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With fewer than three rows RowFor can go below 0, as in 2 - 3 = -1, and the clamp brings
    // that back to row 0.
    const int row = std::clamp(RowFor(keys[i], quarter, rows), 0, rows - 1);
    Engine::GameObject* made = Engine::Instantiate(categoryCellBlueprint.get(), contentTransformList[static_cast<std::size_t>(row)].get(), false);
    made->SetActive(true);
    auto* cell = made->GetComponent<CategoryCell>();
    if (!cell) continue;
    cell->Init(names[i]);
    cell->onClickEvent.Add([self](CategoryCell* chosen) {
      if (self) self->OnClickCategoryCell(chosen);
    });
    categoryCellList.emplace_back(cell);
  }
  // The layout measures the rows in the frame after they were filled.
  co_await Engine::NextFrame();
  if (!self) co_return;
  std::vector<Engine::Transform*> ordered;
  for (const Engine::Ref<Engine::Transform>& row : contentTransformList)
    if (row) ordered.push_back(row.get());
  // Stable, so rows of equal width keep the order they have in contentTransformList.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Engine::Transform* a, const Engine::Transform* b) {
    return CategoryRowWidth(a) > CategoryRowWidth(b);
  });
  for (std::size_t i = 0; i < ordered.size(); ++i) ordered[i]->SetSiblingIndex(static_cast<int>(i));
}

void AINPCPetCategotyPanel::OnClickCategoryCell(CategoryCell* categoryCellData) {
  // Exclusive from the first choice on.
  for (const Engine::Ref<CategoryCell>& cell : categoryCellList)
    if (cell) cell->SetToggleGroup(toggleGroup.get());
  if (confirmButton) confirmButton->SetInteractable(true);
  if (categoryCellData) categoryText = categoryCellData->Category();
}

void AINPCPetCategotyPanel::OnClickConfirmButton() {
  // The chat builds its greeting a frame later, after the category is stored here.
  AINPCPanelBase::OnClickConfirmButton();
  PetTalkDataManager::Instance().category = categoryText;
}

void AINPCPetCategotyPanel::OnClickCancelButton() { cancelButtonEvent.Invoke(); }

}  // namespace Plimora
