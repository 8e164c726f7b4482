/*
 * Turns the tab, cell, button and toggle events of the town's decorate panel into calls on the
 * town editor, the camera, the road-edit controller and the backend. A tab change runs through
 * OnChangedCategory, which maps the index through categoryOrders and sets toast, camera and road
 * controls before it asks for the first page. A picked cell goes to the editor in _targetEditor,
 * which Init(editor) has to set first; without it the edit actions do nothing. The edit buttons
 * are not driven by these events: LateUpdate polls the editor's state for them.
 */
#include "plimora/editing/TownDecorateEditUI.h"

#include "engine/core/Objects.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/editing/RoadEditController.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// Without the manager no organisation record has been fetched.
bool HasOrganization() {
  const OrganizationManager* organizations = OrganizationManager::GetInstance();
  return organizations && organizations->HasOrg();
}

}  // namespace

MiboTownEditor* TownDecorateEditUI::TargetEditor() const { return _targetEditor.get(); }

// Null without a root panel, and also when the root's props controller is of another kind.
RoadEditController* TownDecorateEditUI::roadEditController() {
  PlimoraDecorateEditUI* root = ParentUI();
  return root ? dynamic_cast<RoadEditController*>(root->PropsControllerUI()) : nullptr;
}

// The index is a position in categoryOrders, not a category code: 4 gives Road, while -1 or 7
// gives none.
std::optional<TownItemCategoryCodes> TownDecorateEditUI::CurrentCategoryType() const {
  const int index = SelectedCategoryIndex();
  if (index < 0 || index >= static_cast<int>(categoryOrders.size())) return std::nullopt;
  return categoryOrders[static_cast<std::size_t>(index)];
}

std::string TownDecorateEditUI::CategoryToast(Codes code) {
  switch (code) {
    case Codes::Ground: return "원하는 위치에 그라운드를 배치하세요";
    case Codes::Building: return "게임건물과 꾸미기용 건물을 배치할 수 있어요";
    case Codes::Prop: return "원하는 위치에 여러가지 물건을 배치해서 재미있게 꾸며보세요";
    case Codes::Road: return "MY 타운에 도로를 배치해보세요";
    // NQBuilding, Sign and ClassMission end here; the empty text makes OnChangedCategory close the
    // toast of the tab before.
    default: return {};
  }
}

void TownDecorateEditUI::Init() {
  DecorateEditPanelUI::Init();
  // LoadPage takes the group code of its requests from this asset, so it has to be loaded before
  // the first page is asked for.
  shopCategory = ResourceManager::Load<ShopCategoryData>(kShopCategoryPath, ".asset");
  assignItemsToToggleGroup = true;
}

void TownDecorateEditUI::Init(PlimoraEditorBase* editor) {
  DecorateEditPanelUI::Init(editor);
  // An editor of another kind leaves this null. Undo, save and picking then do nothing, and
  // IsCanBuildOfCount answers true.
  _targetEditor = dynamic_cast<MiboTownEditor*>(editor);
}

void TownDecorateEditUI::OnEnable() {
  DecorateEditPanelUI::OnEnable();
  // Both tabs are set anew on each enable, so an organisation joined while the panel was hidden
  // shows up the next time it opens.
  HandleNQBuildingButton();
  HandleClassMissionButton();
}

// Pairs with UnbindEvent: the handle kept here is what takes the listener off again, and the menu
// visit reported here is ended there.
void TownDecorateEditUI::BindEvent() {
  if (Engine::Toggle* toggle = townOpenToggle.get())
    openToggleListener_ = toggle->onValueChanged.AddListener([this](bool on) { OnOpenTownToggleValueChanged(on); });
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode);
  DecorateEditPanelUI::BindEvent();
}

void TownDecorateEditUI::UnbindEvent() {
  if (Engine::Toggle* toggle = townOpenToggle.get()) toggle->onValueChanged.RemoveListener(openToggleListener_);
  openToggleListener_ = 0;
  Network::NetworkManager::Instance()->CreateUserMenuOut(std::string(kMenuCode));
  DecorateEditPanelUI::UnbindEvent();
}

// ---- tabs ---------------------------------------------------------------------------------------

void TownDecorateEditUI::ShowTab(Codes code, bool shown) {
  // Tabs are matched by position, so the toggles must stand in the order of categoryOrders. With
  // fewer toggles than categories the loop stops at the last toggle.
  const std::vector<Engine::Toggle*> tabs = CategoryToggles();
  for (std::size_t i = 0; i < categoryOrders.size() && i < tabs.size(); ++i)
    if (categoryOrders[i] == code) tabs[i]->gameObject()->SetActive(shown);
}

void TownDecorateEditUI::HandleNQBuildingButton() { ShowTab(Codes::NQBuilding, HasOrganization()); }

void TownDecorateEditUI::HandleClassMissionButton() { ShowTab(Codes::ClassMission, !RoadEducationTown::IsNull()); }

void TownDecorateEditUI::OnChangedCategory(int index) {
  DecorateEditPanelUI::OnChangedCategory(index);
  // An index without a category ends here, after the base class has handled it: toast, camera and
  // list stay as they are.
  if (index < 0 || index >= static_cast<int>(categoryOrders.size())) return;
  const Codes code = categoryOrders[static_cast<std::size_t>(index)];
  if (const std::string toast = CategoryToast(code); toast.empty()) {
    HideTopToastUI();
  } else {
    ShowTopToastUI(toast);
  }
  SetRoadEditMode(code);
  // The category is not passed on; ReloadItems reads it back from the selected index. A new tab
  // starts at page 0.
  ReloadItems(0);
  OnOpenPanel();
}

void TownDecorateEditUI::OnPageChanged(int pageIndex) {
  DecorateEditPanelUI::OnPageChanged(pageIndex);
  ReloadItems(pageIndex);
}

// Camera and controller are told of every category, not just Road, because the call for the next
// tab is also what takes them out of road mode. The tooltip is asked for on each visit to the road
// tab; whether it shows again is decided by the root panel.
void TownDecorateEditUI::SetRoadEditMode(Codes code) {
  Client* client = Client::GetInstance();
  if (CameraController* rig = client ? client->CameraController() : nullptr)
    rig->EditCameraviewMode(static_cast<int>(code));
  if (RoadEditController* roads = roadEditController()) roads->SetRoadEditUI(code);
  if (code != Codes::Road) return;
  if (auto* root = UI::PlimoraUIManager::Instance().RequestGetUI<PlimoraDecorateEditUI>(true))
    root->ActiveRoadEditTooltipUI();
}

// Used by save and close, which can both happen while the road tab still holds the camera. Without
// a client or a camera there is nothing to end.
void TownDecorateEditUI::EndRoadEditCameraView() {
  Client* client = Client::GetInstance();
  if (CameraController* rig = client ? client->CameraController() : nullptr) rig->EndRoadEditCameraView();
}

// ---- the hint toast -----------------------------------------------------------------------------

void TownDecorateEditUI::ShowTopToastUI(const std::string& text) {
  // Closes the hint of the former tab first, so the new text starts from a closed window.
  HideTopToastUI();
  // The toast is created on first use and then kept for later tabs. If its blueprint can't be
  // loaded the panel goes on without a hint, and the next call tries again.
  if (!_topToastUI) {
    const auto* blueprint = ResourceManager::Load<UI::TopToastMessageUI>(kTopToastPath, ".blueprint");
    if (!blueprint) return;
    _topToastUI = Engine::Instantiate(blueprint->gameObject())->GetComponent<UI::TopToastMessageUI>();
  }
  PlimoraDecorateEditUI* root = ParentUI();
  // Placed under the root panel when there is one, else under this panel.
  if (UI::TopToastMessageUI* toast = _topToastUI.get())
    toast->Init(root ? root->transform() : transform(), text, -1, false, true);
}

void TownDecorateEditUI::HideTopToastUI() {
  UI::TopToastMessageUI* toast = _topToastUI.get();
  // Null both before the first toast and when the toast has no window; a window already closed is
  // not closed twice.
  UI::NotificationPanel* window = toast ? toast->_notificationManager.get() : nullptr;
  if (window && window->isOn()) window->CloseWindow();
}

// ---- the edit session ---------------------------------------------------------------------------

void TownDecorateEditUI::ShowFamilyGroundGuideUI() {
  if (GuideUI* guide = _familyGroundGuideUI.get()) guide->ShowGuide();
}

void TownDecorateEditUI::OnUndo() {
  if (MiboTownEditor* editor = _targetEditor.get()) editor->Undo();
}

void TownDecorateEditUI::OnUndoAll() {
  if (MiboTownEditor* editor = _targetEditor.get()) editor->UndoAll();
}

void TownDecorateEditUI::OnSave() {
  // Comes before the editor check, so the camera leaves the road view even with no editor set.
  EndRoadEditCameraView();
  if (MiboTownEditor* editor = _targetEditor.get()) editor->Save();
}

void TownDecorateEditUI::OnCloseButtonClicked() {
  // The editor ends its session while the panel is still up; the root's decorate UI, the camera
  // and at last the base class follow.
  if (MiboTownEditor* editor = _targetEditor.get()) editor->OnFinishEditor();
  if (PlimoraDecorateEditUI* root = ParentUI()) root->DeactiveDecorateUI();
  EndRoadEditCameraView();
  DecorateEditPanelUI::OnCloseButtonClicked();
}

void TownDecorateEditUI::Deactivate() {
  // The toast normally hangs under the root panel, so switching off this panel alone would leave
  // it on screen.
  HideTopToastUI();
  DecorateEditPanelUI::Deactivate();
}

// Runs after the frame's updates, so the buttons show the edits made in this same frame. It is
// also the guard for UpdateButtons, which uses the editor without a null check.
void TownDecorateEditUI::LateUpdate() {
  MiboTownEditor* editor = _targetEditor.get();
  if (!editor || !editor->IsEditing()) return;
  UpdateButtons();
}

void TownDecorateEditUI::UpdateButtons() {
  MiboTownEditor* editor = _targetEditor.get();
  const bool edited = editor->EditorUndo().undoCnt() > 0;
  if (_undoButton) _undoButton->SetInteractable(edited);
  if (_undoAllButton) _undoAllButton->SetInteractable(edited);
  // Saving needs at least one undo step, no overlap and a floor hit. With 2 steps and an
  // overlapping prop, undo is on and save is off; after undoing both steps all three buttons are
  // off.
  bool canSave = !editor->IsOverlapped() && editor->IsRaycastFloor() && edited;
  PlimoraDecorateEditUI* root = ParentUI();
  EditPropsController* controls = root ? root->PropsControllerUI() : nullptr;
  if (EditableObject* target = editor->TargetObject()) {
    // A selected object adds its own condition, so one that can't be placed blocks saving even
    // when the rest of the town is fine.
    canSave = canSave && target->CanPlace();
    if (controls) controls->Activate();
  } else if (controls) {
    controls->Deactivate();
  }
  if (_saveButton) _saveButton->SetInteractable(canSave);
}

// ---- picking ------------------------------------------------------------------------------------

void TownDecorateEditUI::OnToggleItemValueChanged(DecorateItemCellUI* cell, bool isOn) {
  DecorateEditPanelUI::OnToggleItemValueChanged(cell, isOn);
  // Switching a cell off is no pick, and must not create a prop.
  if (!isOn || !cell) return;
  auto* model = dynamic_cast<TownDecorateEditItemData*>(cell->Model().get());
  MiboTownEditor* editor = _targetEditor.get();
  if (!model || !editor) return;
  const MiboTownPropData& prop = model->PropData;
  if (!IsCanBuildOfCount(prop.BlueprintPath)) {
    ShowCantBuildPopup(prop.Name);
    return;
  }
  // Only a selected road piece is replaced; with anything else selected the pick is a prop of its own.
  const EditableObject* target = editor->TargetObject();
  // With no tab on, the empty optional compares unequal to Road, and the pick becomes a new prop.
  if (CurrentCategoryType() == Codes::Road && target && target->PropData().IsRoad()) {
    editor->OnClickRoadEditArrowButton(Direction::Create, prop, model->id).Forget();
  } else {
    editor->CreatePropObject(prop, model->id);
  }
}

// Counts the active objects with the same blueprint and compares them with the limit of the first
// one found. With a limit of 1 and one lamp standing, 1 < 1 fails and a second is refused. A limit
// of 0 means no limit, and a blueprint not yet in the town may be built since there is no object
// to read a limit from.
bool TownDecorateEditUI::IsCanBuildOfCount(const std::string& blueprintPath) const {
  MiboTownEditor* editor = _targetEditor.get();
  if (!editor) return true;
  // Before the town's file has been read the town consists of its default objects.
  const std::vector<Engine::Ref<EditableObject>>& objects =
      editor->EditableObjects().empty() ? editor->DefaultObjects() : editor->EditableObjects();
  const EditableObject* first = nullptr;
  std::int32_t count = 0;
  for (const Engine::Ref<EditableObject>& object : objects) {
    // Inactive objects don't count, so a piece that was switched off frees its place under the
    // limit.
    if (!object || !object->gameObject()->activeSelf() || object->PropData().BlueprintPath != blueprintPath) continue;
    if (!first) first = object.get();
    ++count;
  }
  if (!first) return true;
  const std::int32_t limit = first->LimitCreate();
  return limit == 0 || count < limit;
}

void TownDecorateEditUI::SetCurrentButtonOn(std::int32_t buttonIndex) {
  // A negative index stands for no cell.
  if (buttonIndex < 0) return;
  for (DecorateItemCellUI* cell : Items())
    if (cell && cell->Model() && cell->Model()->id == buttonIndex) {
      // Without notification, since a notified change would run OnToggleItemValueChanged and
      // create a second prop.
      if (cell->Toggle()) cell->Toggle()->SetIsOnWithoutNotify(true);
      return;
    }
}

// ---- the town's open toggle ---------------------------------------------------------------------

void TownDecorateEditUI::InitOpenMiboTownUI(bool isOpened) { SetOpenState(isOpened); }

void TownDecorateEditUI::SetOpenState(bool open) {
  // Silent, as a notified change would ask the question again or send another request.
  if (townOpenToggle) townOpenToggle->SetIsOnWithoutNotify(open);
  if (townOpenGuideUI) townOpenGuideUI->SetActive(!open);
}

void TownDecorateEditUI::OnOpenTownToggleValueChanged(bool isOn) {
  // Closing needs no consent and is sent at once.
  if (!isOn) {
    SetTownOpen(false);
    return;
  }
  // The popup may outlive the panel, so its buttons hold a Ref and test it before use. The toggle
  // already stands on while the question is open, which is why cancel has to put it back.
  Engine::Ref<TownDecorateEditUI> self(this);
  (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kOpenTownText) |
   UI::setSemicontent(kOpenTownQuestion) | UI::showCancelButton() |
   UI::addConfirmButtonClicked([self] {
     if (self) self->SetTownOpen(true);
   }) |
   UI::addCancelButtonClicked([self] {
     if (self && self->townOpenToggle) self->townOpenToggle->SetIsOnWithoutNotify(false);
   }))
      ->Show();
}

void TownDecorateEditUI::SetTownOpen(bool open) { RequestTownOpen(this, open).Forget(); }

// Static with its own Ref, because the panel may be gone when the reply arrives; self is therefore
// tested again after the wait.
Engine::Task<> TownDecorateEditUI::RequestTownOpen(Engine::Ref<TownDecorateEditUI> self, bool open) {
  const bool done = co_await Network::MiboNetworkManager::Instance().SetTownOpenClose(open);
  if (!self) co_return;
  // Refused: the toggle goes back to what the town still is; the guide stays as it was.
  if (!done) {
    // A refused closing has open == false, so the toggle returns to on.
    if (self->townOpenToggle) self->townOpenToggle->SetIsOnWithoutNotify(!open);
    co_return;
  }
  self->SetOpenState(open);
}

}  // namespace Plimora
