/*
 * Builds the template of the home selection screen: a row for the cells, an inactive cell to copy,
 * four action buttons and a hidden panel for entering a name. Widgets are stored in the fields of
 * DecoratedHomeSelectUI and DecoratedHomeSelectCell, and clicks are passed to those components'
 * methods. The screen component is added before the parts that refer to it, and the root is
 * switched off at the end.
 */
#include "plimora/editing/DecoratedHomeBlueprints.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/editing/DecoratedHomeSelectUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace B = UI::UIBuild;

// The listener holds a reference to the screen and tests it at each click, so a click after the
// screen is gone does nothing.
template <class F>
void OnClick(Engine::Button* button, Engine::Ref<DecoratedHomeSelectUI> screen, F action) {
  button->onClick.AddPersistentListener([screen, action] {
    if (screen) (screen.get()->*action)();
  });
}

Engine::GameObject* View(const char* name, Engine::Transform* parent, Engine::Color color) {
  Engine::GameObject* view = B::Child(name, parent, {200, 200})->gameObject();
  // These views are created after the toggle and lie over it. As raycast targets they would catch
  // the touches meant for it.
  B::Fill(*view, color)->SetRaycastTarget(false);
  return view;
}

DecoratedHomeSelectCell* BuildCell(Engine::Transform* parent) {
  // The inactive holder keeps the template cell out of sight without switching off the cell
  // itself, so a copy placed under an active parent is not left inactive by its own flag.
  Engine::GameObject* holder = Engine::GameObject::Create("CellTemplate", parent);
  holder->SetActive(false);
  Engine::GameObject* root = B::Child("DecoratedHomeSelectCell", holder->transform(), {200, 300})->gameObject();
  B::Fill(*root, Engine::Color::white());
  auto* cell = root->AddComponent<DecoratedHomeSelectCell>();
  // The toggle is a part of its own: locked cells hide it while their buy view stays.
  Engine::GameObject* toggle = B::Child("Toggle", root->transform(), {200, 300})->gameObject();
  // Almost transparent, yet still a graphic that can receive touches for the toggle.
  B::Fill(*toggle, Engine::Color(1, 1, 1, 0.01f));
  cell->_toggle = toggle->AddComponent<Engine::Toggle>();
  cell->_thumbnail =
      B::Child("Thumbnail", root->transform(), {200, 200}, {0, 40})->gameObject()->AddComponent<Engine::RawImage>();
  cell->_thumbnail->SetRaycastTarget(false);
  cell->_border = View("Border", root->transform(), Engine::Color(0, 0.6f, 1, 0.3f));
  // Hidden from the start, unlike the other views, whose first state is not set here.
  cell->_border->SetActive(false);
  cell->_homeNameText = B::MakeLabel("HomeName", root->transform(), DecoratedHomeSelectCell::kEmptyName, {200, 40}, 24);
  Engine::RectTransform::Of(cell->_homeNameText->transform())->SetAnchoredPosition({0, -90});
  cell->_savedDateText = B::MakeLabel("SavedDate", root->transform(), "", {200, 40}, 20);
  Engine::RectTransform::Of(cell->_savedDateText->transform())->SetAnchoredPosition({0, -130});
  cell->_emptyView = View("EmptyView", root->transform(), Engine::Color(0.9f, 0.9f, 0.9f, 1));
  // A plain child without a fill, so apart from its label and button it leaves the cell visible.
  cell->_buyView = B::Child("BuyView", root->transform(), {200, 300})->gameObject();
  cell->_goldText = B::MakeLabel("Gold", cell->_buyView->transform(), "", {200, 40}, 24);
  Engine::Button* buy = B::MakeButton("BuyButton", cell->_buyView->transform(), "구매", {160, 80}, {0, -80});
  // Goes to the cell, not the screen, so each cell handles its own purchase.
  buy->onClick.AddPersistentListener([self = Engine::Ref<DecoratedHomeSelectCell>(cell)] {
    if (self) self->OnClickBuyBtn();
  });
  cell->_deactiveView = View("DeactiveView", root->transform(), Engine::Color(0.4f, 0.4f, 0.4f, 1));
  cell->_disgoldText = B::MakeLabel("DisGold", cell->_deactiveView->transform(), "", {200, 40}, 24);
  return cell;
}

void BuildNamePanel(DecoratedHomeSelectUI& screen, Engine::Transform* parent) {
  Engine::GameObject* panel = B::Child("NameSet", parent, {700, 300})->gameObject();
  B::Fill(*panel, Engine::Color(0.95f, 0.95f, 0.95f, 1));
  Engine::RectTransform* field = B::Child("NameField", panel->transform(), {500, 80}, {0, 60});
  B::Fill(*field->gameObject(), Engine::Color::white());
  auto* input = field->gameObject()->AddComponent<Engine::InputField>();
  input->SetTextComponent(B::MakeLabel("Text", field, "", {480, 70}, 28));
  // Runs on each edit of the field. The new text is ignored here; UpdateNameSetBtn is called
  // without it.
  input->onValueChanged.AddPersistentListener([self = Engine::Ref<DecoratedHomeSelectUI>(&screen)](const std::string&) {
    if (self) self->UpdateNameSetBtn();
  });
  screen._nameSetField = input;
  screen._nameSetDoneBtn = B::MakeButton("Done", panel->transform(), "완료", {200, 80}, {120, -80});
  Engine::Ref<DecoratedHomeSelectUI> self(&screen);
  OnClick(screen._nameSetDoneBtn.get(), self, &DecoratedHomeSelectUI::OnClickNameSetBtn);
  // Unlike Done, this button is not stored on the screen; its listener is its only link to it.
  OnClick(B::MakeButton("Cancel", panel->transform(), "취소", {200, 80}, {-120, -80}), self,
          &DecoratedHomeSelectUI::OnClickNameSetCancelBtn);
  panel->SetActive(false);
  screen._nameSetObj = panel;
}

}  // namespace

void DecoratedHomeBlueprints::BuildDecoratedHomeSelectUI(Engine::GameObject& root) {
  B::Place(root, {1300, 700});
  B::Fill(root, Engine::Color::white());
  auto* screen = root.AddComponent<DecoratedHomeSelectUI>();
  Engine::Ref<DecoratedHomeSelectUI> self(screen);
  // Five cells fill the row exactly: 5 x 200 plus 4 gaps of 20 is 1080, and the padding of 10 on
  // both sides makes 1100. A change to one of these sizes needs the others checked.
  Engine::RectTransform* row = B::Child("Cells", root.transform(), {1100, 300}, {0, 80});
  auto* grid = row->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize({200, 300});
  grid->SetSpacing({20, 0});
  grid->SetPadding({10, 10, 0, 0});
  auto* group = row->gameObject()->AddComponent<Engine::ToggleGroup>();
  // Lets the group have no cell selected, so the screen can open without a choice made.
  group->SetAllowSwitchOff(true);
  screen->_cellParent = row;
  screen->_gLG = grid;
  screen->_toggleGroup = group;
  // Built under the root, not in the row, so the grid does not lay out the template as a cell.
  screen->_cellBlueprint = BuildCell(root.transform());
  // The four buttons are 200 wide and 220 apart, from -330 to 330, which centres them with gaps of
  // 20.
  screen->_cancelBtn = B::MakeButton("CancelButton", root.transform(), "닫기", {200, 90}, {-330, -250});
  screen->_saveBtn = B::MakeButton("SaveButton", root.transform(), "저장", {200, 90}, {-110, -250});
  screen->_loadBtn = B::MakeButton("LoadButton", root.transform(), "불러오기", {200, 90}, {110, -250});
  screen->_deleteBtn = B::MakeButton("DeleteButton", root.transform(), "삭제", {200, 90}, {330, -250});
  OnClick(screen->_cancelBtn.get(), self, &DecoratedHomeSelectUI::OnClickClose);
  OnClick(screen->_saveBtn.get(), self, &DecoratedHomeSelectUI::OnClickSaveBtn);
  OnClick(screen->_loadBtn.get(), self, &DecoratedHomeSelectUI::OnClickConfirmBtn);
  OnClick(screen->_deleteBtn.get(), self, &DecoratedHomeSelectUI::OnClickDeleteBtn);
  BuildNamePanel(*screen, root.transform());
  // The template stays inactive, so whoever shows the screen has to switch it on.
  root.SetActive(false);
}

}  // namespace Plimora
