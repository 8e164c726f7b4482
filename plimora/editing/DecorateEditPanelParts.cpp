/*
 * Builds template objects under a given parent and stores the widgets in the panel's fields, which
 * the panel's own code later reads to attach its behaviour. No click listeners are added here. The
 * three builders do not depend on each other and can be called in any order.
 */
#include "plimora/editing/DecorateEditPanelParts.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/ui/PageController.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::DecorateEditPanelParts {

namespace B = UI::UIBuild;

// Undo, undo all and save are 160 wide with positions 170 apart (-760, -590, -420), which leaves
// gaps of 10.
void BuildEditButtons(DecorateEditPanelUI& panel, Engine::Transform* root) {
  panel._closeButton = B::MakeButton("Close", root, "X", {100, 100}, {-900, 460});
  panel._undoButton = B::MakeButton("Undo", root, "되돌리기", {160, 100}, {-760, 460});
  panel._undoAllButton = B::MakeButton("UndoAll", root, "처음으로", {160, 100}, {-590, 460});
  panel._saveButton = B::MakeButton("Save", root, "저장", {160, 100}, {-420, 460});
}

Engine::RectTransform* BuildSidePanel(DecorateEditPanelUI& panel, Engine::Transform* parent) {
  // Tied to the middle of the parent's right edge, so it stays there when the parent's width
  // changes.
  Engine::RectTransform* side = B::Child("SidePanel", parent, {400, 1000}, {-88, 0}, {1, 0.5f}, {1, 0.5f});
  panel._movablePanel = side;
  // Both buttons take the same spot and neither is hidden here; showing one at a time is left to
  // the panel.
  panel._panelOpenButton = B::MakeButton("OpenPanel", side, "<", {80, 80}, {-240, 450});
  panel._panelCloseButton = B::MakeButton("ClosePanel", side, ">", {80, 80}, {-240, 450});
  return side;
}

void BuildItemPages(DecorateEditPanelUI& panel, Engine::Transform* parent, int itemsPerPage) {
  Engine::RectTransform* view = B::Child("ItemView", parent, {640, 640}, {-600, 0});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetViewport(view);
  Engine::RectTransform* items = B::Child("Items", view, {640, 640});
  // Cells of 160 in a 640 square make 4 columns and 4 rows, so 16 items fit before scrolling is
  // needed.
  items->gameObject()->AddComponent<Engine::GridLayoutGroup>()->SetCellSize({160, 160});
  items->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  scroll->SetContent(items);
  panel._itemsRoot = items;
  Engine::RectTransform* pager = B::Child("Pages", parent, {600, 100}, {-600, -400});
  auto* pages = pager->gameObject()->AddComponent<UI::PageController>();
  pages->_pageText = B::MakeLabel("Text", pager, "", {200, 100});
  pages->_prevButton = B::MakeButton("Prev", pager, "<", {100, 100}, {-250, 0});
  pages->_nextButton = B::MakeButton("Next", pager, ">", {100, 100}, {250, 0});
  panel._pageControllerData._controller = pages;
  panel._pageControllerData.SetItemCountPerPage(itemsPerPage);
}

}  // namespace Plimora::DecorateEditPanelParts
