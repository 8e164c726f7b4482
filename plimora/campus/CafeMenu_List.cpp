/*
 * Splits one type's items into blocks and separates the cells in a block with lines.
 * CafeMenuCreate gets its blocks, cells and lines from the canvas's Make and stops if a block
 * cannot be made. The caller has to set hotText and coldText first, because SmallListCreate reads
 * them for each new block.
 */
#include "plimora/campus/CafeMenu_List.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/campus/CafeMenu_Cell.h"
#include "plimora/campus/CafeteriaCanvas.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

void SetColumnShown(Engine::Transform& block, int index, bool shown) {
  if (index < block.childCount()) block.GetChild(index)->gameObject()->SetActive(shown);
}

}  // namespace

void CafeMenu_List::CafeMenuCreate(const Cafe_Menus& menus, const CafeteriaCanvas& canvas) {
  // In the template the first child is "Blocks"; without a child, the blocks go directly under the
  // list.
  Engine::Transform* blocks = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
  Engine::GameObject* block = canvas.Make(canvas.cafeSmallListBlueprint, blocks);
  if (!block) return;
  SmallListCreate(*block);
  int cellsInBlock = 0;
  Engine::GameObject* lastLine = nullptr;
  for (const Cafe_Menu& menu : menus._Menu) {
    // An item of no type takes no place in a block.
    if (menu.type_Name.empty()) continue;
    // Checked before placing an item, so exactly four items open no empty second block. With six,
    // the fifth finds the count at 4, hides the line after the fourth and starts a new block.
    if (cellsInBlock == kCellsPerBlock) {
      if (lastLine) lastLine->SetActive(false);
      block = canvas.Make(canvas.cafeSmallListBlueprint, blocks);
      if (!block) return;
      SmallListCreate(*block);
      cellsInBlock = 0;
    }
    Engine::GameObject* made = canvas.Make(canvas.cafeCellBlueprint, block->transform());
    if (auto* cell = made ? made->GetComponent<CafeMenu_Cell>() : nullptr) cell->CellInit(menu, canvas);
    // Each cell gets a line below it, as it is not yet known whether another follows; the last one
    // in a block is hidden afterwards.
    lastLine = canvas.Make(canvas.lineBlueprint, block->transform());
    ++cellsInBlock;
  }
  if (lastLine) lastLine->SetActive(false);
}

void CafeMenu_List::SmallListCreate(Engine::GameObject& obj) const {
  // Relies on BuildSmallList adding the HOT header first and the ICED header second, ahead of the
  // cells.
  SetColumnShown(*obj.transform(), 0, hotText);
  SetColumnShown(*obj.transform(), 1, coldText);
}

void CafeMenu_List::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {1600, 0});
  auto* stack = root.AddComponent<Engine::VerticalLayoutGroup>();
  stack->SetChildControlHeight(false);
  stack->SetChildForceExpandHeight(false);
  root.AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
  auto* list = root.AddComponent<CafeMenu_List>();
  Engine::RectTransform* blocks = Build::Child("Blocks", root.transform(), {1600, 0});
  auto* column = blocks->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(16);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandHeight(false);
  blocks->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
      Engine::ContentSizeFitter::FitMode::PreferredSize);
  // The title is made with the template, so it comes before the blocks added later.
  Engine::Text* title = Build::MakeLabel("TypeName", blocks, "", {1600, 90}, 46);
  title->gameObject()->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(90);
  list->typeNameText = title->transform();
}

}  // namespace Plimora
