/*
 * Connects the tab, cell and button events of DecorateEditPanelUI with a FurnitureEditor, which
 * Init(editor) supplies. Picks, undo and save are passed on to that editor, while category and
 * page changes go to ReloadItems, which fills the cells later. LateUpdate polls the editor during
 * an edit session and sets the buttons, theme tabs and props controller from its state, so the
 * handlers need not refresh them. Activate and Deactivate add and remove the scroll listener that
 * drives the floor guide.
 */
#include "plimora/editing/HomeDecorateEditUI.h"

#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/DecoratedHomeSelectUI.h"
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/editing/HomeEditPropsController.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/lobby/TutorialManager.h"

namespace Plimora {

// Copies the base and the scene references only. The editor, slot screen, listener handles,
// running load and guide state belong to one instance and start afresh. A new scene reference has
// to be added here too, or copies come up without it.
HomeDecorateEditUI::HomeDecorateEditUI(const HomeDecorateEditUI& other)
    : DecorateEditPanelUI(other),
      _mirrorGuide(other._mirrorGuide),
      _memoGuide(other._memoGuide),
      _floorGuide(other._floorGuide),
      _saveMyHomeButton(other._saveMyHomeButton),
      _typeGroupScrollRect(other._typeGroupScrollRect) {}

FurnitureEditor* HomeDecorateEditUI::TargetEditor() const { return _targetEditor.get(); }

// Null when there is no root or when its props controller is of another type, so callers have to
// check.
HomeEditPropsController* HomeDecorateEditUI::ControllerUI() {
  PlimoraDecorateEditUI* root = ParentUI();
  return root ? dynamic_cast<HomeEditPropsController*>(root->PropsControllerUI()) : nullptr;
}

// Empty when the selected index lies outside the ten categories; index 2, for example, gives
// Mirror.
std::optional<TrendItemCategoryCodes> HomeDecorateEditUI::CurrentCategoryType() const {
  const int index = SelectedCategoryIndex();
  if (index < 0 || index >= static_cast<int>(categoryOrders.size())) return std::nullopt;
  return categoryOrders[static_cast<std::size_t>(index)];
}

void HomeDecorateEditUI::Init() {
  DecorateEditPanelUI::Init();
  shopCategory = ResourceManager::Load<ShopCategoryData>(kShopCategoryPath, ".asset");
  assignItemsToToggleGroup = true;
}

void HomeDecorateEditUI::Init(PlimoraEditorBase* editor) {
  DecorateEditPanelUI::Init(editor);
  // An editor of another type leaves the target null, and the handlers then skip their editor
  // calls.
  _targetEditor = dynamic_cast<FurnitureEditor*>(editor);
}

void HomeDecorateEditUI::BindEvent() {
  // The handle is kept because UnbindEvent needs it to remove exactly this listener.
  if (_saveMyHomeButton) saveMyHomeListener_ = _saveMyHomeButton->onClick.AddListener([this] { OnClickSlotSaveBtn(); });
  DecorateEditPanelUI::BindEvent();
}

void HomeDecorateEditUI::UnbindEvent() {
  if (_saveMyHomeButton) _saveMyHomeButton->onClick.RemoveListener(saveMyHomeListener_);
  DecorateEditPanelUI::UnbindEvent();
}

void HomeDecorateEditUI::Activate() {
  DecorateEditPanelUI::Activate();
  // Decided only on activation: a tutorial that starts or ends while the panel is open does not
  // change this button until the next one.
  if (_saveMyHomeButton) _saveMyHomeButton->gameObject()->SetActive(!TutorialManager::IsRunning());
  showedFloorGuide = false;
  if (Engine::ScrollRect* tabs = _typeGroupScrollRect.get()) {
    // Removing the old listener first keeps a second activation without a Deactivate from leaving
    // two of them.
    tabs->onValueChanged.RemoveListener(scrollListener_);
    scrollListener_ = tabs->onValueChanged.AddListener([this](Engine::Vector2 at) { CheckFloorGuide(at); });
    // The listener hears only changes, so tabs that already stand at the bottom need this direct
    // check.
    CheckFloorGuide(tabs->normalizedPosition());
  }
}

void HomeDecorateEditUI::Deactivate() {
  if (Engine::ScrollRect* tabs = _typeGroupScrollRect.get()) tabs->onValueChanged.RemoveListener(scrollListener_);
  scrollListener_ = 0;
  DecorateEditPanelUI::Deactivate();
}

void HomeDecorateEditUI::OnCloseButtonClicked() {
  // Ending the edit first also makes LateUpdate return early from then on.
  if (FurnitureEditor* editor = _targetEditor.get()) editor->EndFurnitureEdit();
  if (PlimoraDecorateEditUI* root = ParentUI()) root->DeactiveDecorateUI();
  DecorateEditPanelUI::OnCloseButtonClicked();
}

void HomeDecorateEditUI::OnChangedCategory(int index) {
  DecorateEditPanelUI::OnChangedCategory(index);
  // ReloadItems reads the selected tab back from the base instead of taking the index, so the base
  // call has to come first. A new category starts at its first page.
  ReloadItems(0);
  if (index >= 0 && index < static_cast<int>(categoryOrders.size()))
    OnChangeFurnitureType.Invoke(categoryOrders[static_cast<std::size_t>(index)]);
  OnOpenPanel();
}

void HomeDecorateEditUI::OnPageChanged(int pageIndex) {
  DecorateEditPanelUI::OnPageChanged(pageIndex);
  ReloadItems(pageIndex);
}

void HomeDecorateEditUI::OnUndo() {
  if (FurnitureEditor* editor = _targetEditor.get()) editor->DoUndo();
}

void HomeDecorateEditUI::OnUndoAll() {
  if (FurnitureEditor* editor = _targetEditor.get()) editor->ReturnToPreEdit();
}

void HomeDecorateEditUI::OnSave() {
  if (FurnitureEditor* editor = _targetEditor.get()) editor->Save();
}

void HomeDecorateEditUI::OnClickSlotSaveBtn() {
  // The search includes inactive objects, since the slot screen may be hidden. The result is kept,
  // and looked up again only if the reference has become empty.
  if (!_slotSaveUI) _slotSaveUI = Engine::FindObjectOfType<DecoratedHomeSelectUI>(true);
  if (DecoratedHomeSelectUI* slots = _slotSaveUI.get())
    slots->Show(DecoratedHomeSelectUI::UIType::Save, false, nullptr);
}

void HomeDecorateEditUI::OnClickThumbnailCaptureConfirm() {
  if (FurnitureEditor* editor = _targetEditor.get()) editor->ResetEditor();
  Deactivate();
}

// ---- picking ------------------------------------------------------------------------------------

void HomeDecorateEditUI::OnToggleItemValueChanged(DecorateItemCellUI* cell, bool isOn) {
  DecorateEditPanelUI::OnToggleItemValueChanged(cell, isOn);
  // Only switching on counts as a pick; a cell that goes off because another was chosen does
  // nothing here.
  if (!isOn || !cell) return;
  auto* model = dynamic_cast<HomeDecorateEditItemData*>(cell->Model().get());
  FurnitureEditor* editor = _targetEditor.get();
  if (!model || !model->FurnitureItem || !editor) return;
  const std::shared_ptr<FurnitureItem>& item = model->FurnitureItem;
  // Tested before the type is looked at, so a refused item neither creates nor applies anything.
  if (!IsCanBuildOfCount(item->BlueprintPath)) {
    ShowCantBuildPopup(item->Name);
    return;
  }
  // Themes change the selected surface in place; every other type becomes a new piece of
  // furniture.
  switch (static_cast<Codes>(item->Type)) {
    case Codes::Floor:
    case Codes::Wall:
    case Codes::Door: editor->ApplyTheme(item->BlueprintPath); break;
    default: editor->CreateFurnitureAndMove(item, nullptr); break;
  }
}

// The limit is read from the first active placed copy, not from the item, so an item without such
// a copy may always be built. With a limit of 2, one copy allows another (1 < 2) and two refuse
// it. A limit of 0 means no limit.
bool HomeDecorateEditUI::IsCanBuildOfCount(const std::string& blueprintPath) const {
  FurnitureEditor* editor = _targetEditor.get();
  const EditableObjectList* objects = editor ? editor->EditableObjects() : nullptr;
  if (!objects || objects->empty()) return true;
  const EditableObject* first = nullptr;
  std::int32_t count = 0;
  for (const Engine::Ref<EditableObject>& object : *objects) {
    // Pieces removed during the session can stay in the list while inactive, and these must not
    // use up the limit.
    if (!object || !object->gameObject()->activeSelf() || !object->_data) continue;
    if (object->_data->BlueprintPath != blueprintPath) continue;
    if (!first) first = object.get();
    ++count;
  }
  if (!first) return true;
  const std::int32_t limit = first->LimitCreate();
  return limit == 0 || count < limit;
}

// ---- tabs ---------------------------------------------------------------------------------------

Engine::Toggle* HomeDecorateEditUI::CategoryTab(Codes code) const {
  const std::vector<Engine::Toggle*> tabs = CategoryToggles();
  // Bounded by both lists, so a panel with fewer toggles than categories yields null instead of
  // reading past the end.
  for (std::size_t i = 0; i < categoryOrders.size() && i < tabs.size(); ++i)
    if (categoryOrders[i] == code) return tabs[i];
  return nullptr;
}

void HomeDecorateEditUI::ChangeCategory(Codes code) {
  for (std::size_t i = 0; i < categoryOrders.size(); ++i)
    if (categoryOrders[i] == code) SetCategoty(static_cast<int>(i));
}

void HomeDecorateEditUI::SetCategoryInteractable(Codes code, bool interactable) {
  Engine::Toggle* tab = CategoryTab(code);
  // LateUpdate comes through here every frame for the theme tabs, so an unchanged state returns at
  // once and only a real change goes on.
  if (!tab || tab->interactable() == interactable) return;
  tab->SetInteractable(interactable);
  // The tab being viewed may not stay selected once disabled: when the floor is deselected with
  // the Floor tab open, the panel moves to Chair and loads its items.
  if (!interactable && CurrentCategoryType() == code) ChangeCategory(Codes::Chair);
}

void HomeDecorateEditUI::UpdateThemeCategoryInteractable() {
  FurnitureEditor* editor = _targetEditor.get();
  if (!editor) return;
  SetCategoryInteractable(Codes::Floor, editor->IsSelectFloor());
  SetCategoryInteractable(Codes::Wall, editor->IsSelectWall());
  SetCategoryInteractable(Codes::Door, editor->IsSelectDoor());
}

// The flag is a pointer to a bool member, so the mirror and memo steps share this code. Cells
// without a model or furniture item are switched off as well. Nothing here switches cells back on;
// FinishGuide does that.
void HomeDecorateEditUI::SelectForTutorial(Codes tab, bool FurnitureItem::*flag) {
  for (Engine::Toggle* toggle : CategoryToggles()) toggle->SetInteractable(toggle == CategoryTab(tab));
  for (DecorateItemCellUI* cell : Items()) {
    auto* model = cell ? dynamic_cast<HomeDecorateEditItemData*>(cell->Model().get()) : nullptr;
    const bool guided = model && model->FurnitureItem && (*model->FurnitureItem).*flag;
    if (cell && cell->Toggle() && !guided) cell->Toggle()->SetInteractable(false);
  }
}

void HomeDecorateEditUI::FinishGuide() {
  // This enables the theme tabs too; during an edit session the next LateUpdate sets them by the
  // selected surface again.
  SetAllCategorysInteractable(true);
  SetAllItemsInteractable(true);
}

// ---- every frame --------------------------------------------------------------------------------

void HomeDecorateEditUI::LateUpdate() {
  FurnitureEditor* editor = _targetEditor.get();
  // UpdateButtons and UpdateController use the editor without a null check and rely on this one.
  if (!editor || !editor->IsStartEdit()) return;
  UpdateButtons();
  UpdateThemeCategoryInteractable();
  UpdateController();
  if (Engine::Input::GetMouseButtonDown(0) && FloorGuideShown()) HideFloorGuide();
}

void HomeDecorateEditUI::UpdateButtons() {
  FurnitureEditor* editor = _targetEditor.get();
  const bool edited = editor->EditorUndo().undoCnt() > 0;
  if (_undoButton) _undoButton->SetInteractable(edited);
  if (_undoAllButton) _undoAllButton->SetInteractable(edited);
  // Saving needs a change, no overlap and a floor under the piece. During a tutorial the button
  // keeps whatever state it was given.
  if (_saveButton && !TutorialManager::IsRunning())
    _saveButton->SetInteractable(!editor->IsOverLap() && editor->IsRaycastFloor() && edited);
}

void HomeDecorateEditUI::UpdateController() {
  HomeEditPropsController* controls = ControllerUI();
  if (!controls) return;
  FurnitureEditor* editor = _targetEditor.get();
  // No target hides the controls; a calendar icon gets its own reduced set, and any other target
  // the normal one.
  if (!editor->HasTargetObject()) {
    controls->Deactivate();
  } else if (editor->IsCalendarIcon()) {
    controls->ActivateCalendarEdit();
  } else {
    controls->Activate();
  }
}

// ---- the floor guide ----------------------------------------------------------------------------

void HomeDecorateEditUI::CheckFloorGuide(Engine::Vector2 position) {
  // The position runs from 1 at the top to 0 at the bottom: 0.5 does nothing, 0.1 or less shows
  // the guide, once per activation.
  if (showedFloorGuide || position.y > kFloorGuideScroll) return;
  showedFloorGuide = true;
  ShowFloorGuide();
}

void HomeDecorateEditUI::ShowFloorGuide() {
  if (!_floorGuide) return;
  _floorGuide->SetActive(true);
  // Suppose showing 1 starts at 0 s, is pressed away, and showing 2 starts at 2 s. The first timer
  // ends at 3 s, finds the counter at 2 and leaves the guide up; the second hides it at 5 s.
  const int showing = ++floorGuideShowing_;
  // The panel and number are passed as parameters because those are copied into the coroutine,
  // while captures would die with the lambda object. The Ref becomes empty if the panel is
  // destroyed during the wait.
  StartCoroutine([](Engine::Ref<HomeDecorateEditUI> self, int showing) -> Engine::Routine {
    co_await Engine::WaitForSeconds(kFloorGuideSeconds);
    if (self && self->floorGuideShowing_ == showing) self->HideFloorGuide();
  }(Engine::Ref<HomeDecorateEditUI>(this), showing));
}

}  // namespace Plimora
