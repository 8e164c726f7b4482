// The work-memo list panel of the campus canvas.
#include "engine/ui/Button.h"
#include "plimora/campus/OrgMemoListUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Makes one tab with a highlighted and a normal look, between which ShowTab switches. The two tabs
// are 300 wide and placed at x -170 and 170, so 40 units stay free between them.
UI::HighlightButton* MakeTab(const char* name, Engine::Transform* parent, const char* caption, float x) {
  Engine::Button* button = Build::MakeButton(name, parent, caption, {300, 90}, {x, 420});
  auto* tab = button->gameObject()->AddComponent<UI::HighlightButton>();
  tab->_button = button;
  tab->highlightObj = Build::StretchChild("Highlight", button->transform())->gameObject();
  tab->normalObj = Build::StretchChild("Normal", button->transform())->gameObject();
  return tab;
}

// Adds a button that calls a list method taking no arguments. The list is held through a Ref and
// tested on each press, so a press after its destruction does nothing.
template <class Handler>
void OnClick(Engine::Transform* parent, const char* name, const char* caption, Engine::Vector2 at, OrgMemoListUI* list,
             Handler handler) {
  Build::MakeButton(name, parent, caption, {240, 90}, at)
      ->onClick.AddPersistentListener([self = Engine::Ref<OrgMemoListUI>(list), handler] {
        if (self) (self.get()->*handler)();
      });
}

}  // namespace

// Builds the panel and fills the fields that the list's methods work on. The tabs are bound by
// hand because MakeTab returns a HighlightButton, whose inner button takes the listener.
OrgMemoListUI* OrgMemoListUI::BuildTemplate(Engine::Transform* parent) {
  Engine::RectTransform* rect = Build::Child("OrgMemoListUI", parent, {1100, 1000});
  Build::Fill(*rect->gameObject(), Engine::Color(1, 1, 1, 0.97f));
  auto* list = rect->gameObject()->AddComponent<OrgMemoListUI>();
  list->_readBtn = MakeTab("ReadButton", rect, "읽은 메모", -170);
  list->_UnReadBtn = MakeTab("UnReadButton", rect, "안 읽은 메모", 170);
  list->_readBtn->_button->onClick.AddPersistentListener(
      [self = Engine::Ref<OrgMemoListUI>(list)] { if (self) self->OnClickShowReadMemoListBtn(); });
  list->_UnReadBtn->_button->onClick.AddPersistentListener(
      [self = Engine::Ref<OrgMemoListUI>(list)] { if (self) self->OnClickShowUnReadMemoListBtn(); });
  list->_memoCnt = Build::MakeLabel("MemoCount", rect, "", {400, 60}, 30);
  list->_memoCnt->rectTransform()->SetAnchoredPosition({-300, 340});
  // The height of 700 is a starting value: SetGridHeight replaces it once the cells have arrived,
  // but keeps the width of 1000.
  Engine::RectTransform* cells = Build::Child("Cells", rect, {1000, 700}, {0, -20});
  auto* grid = cells->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // Matches the 220 by 220 size of the OrgMemoCell template. SetGridHeight reads this size and the
  // spacing back from the grid.
  grid->SetCellSize({220, 220});
  grid->SetSpacing({20, 20});
  grid->SetPadding({10, 10, 10, 10});
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // SetGridHeight divides by the same constant to count rows, so columns and computed height must
  // change together.
  grid->SetConstraintCount(kCellsPerRow);
  list->_glog = grid;
  list->_noMemoObj = Build::MakeLabel("NoMemo", rect, "업무메모가 없어요.", {600, 80})->gameObject();
  Engine::RectTransform* normal = Build::Child("NormalMode", rect, {1000, 100}, {0, -420});
  OnClick(normal, "DeleteViewButton", "편집", {-150, 0}, list, &OrgMemoListUI::OnClickShowDeleteView);
  OnClick(normal, "CloseButton", "닫기", {150, 0}, list, &OrgMemoListUI::OnClickCloseBtn);
  list->_normalMode = normal->gameObject();
  // Shares its position with the normal mode bar, which works because SetDeleteView keeps one of
  // the two active at a time.
  Engine::RectTransform* remove = Build::Child("DeleteMode", rect, {1000, 100}, {0, -420});
  OnClick(remove, "DeleteButton", "삭제", {-150, 0}, list, &OrgMemoListUI::OnClickDeleteBtn);
  OnClick(remove, "CancelButton", "취소", {150, 0}, list, &OrgMemoListUI::OnClickShowNormalView);
  Engine::RectTransform* all = Build::Child("SelectAllToggle", remove, {60, 60}, {-420, 0});
  Build::Fill(*all->gameObject(), Engine::Color(0.9f, 0.9f, 0.9f));
  list->_selectAllToggle = all->gameObject()->AddComponent<Engine::Toggle>();
  // Bound directly because the handler needs the new value, which OnClick cannot pass. The list
  // resets this toggle without notifying, so that a reset does not come back in here.
  list->_selectAllToggle->onValueChanged.AddPersistentListener([self = Engine::Ref<OrgMemoListUI>(list)](bool on) {
    if (self) self->OnToggleAllSelect(on);
  });
  list->_deleteMode = remove->gameObject();
  remove->gameObject()->SetActive(false);
  // Starts hidden; Show activates the panel after the memos have been loaded.
  rect->gameObject()->SetActive(false);
  return list;
}

}  // namespace Plimora
