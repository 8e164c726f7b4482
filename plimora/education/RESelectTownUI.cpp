/*
 * Loads the teacher's towns into rows and turns the buttons into backend requests. Opening resets
 * the mode and starts a load; Reload is the shared path that fills the rows, also after a change.
 * The button handlers check townEditable and the selection, copy the town's id and start a
 * coroutine that holds the list by Ref. Create, copy and delete send their errors to
 * ExceptionHandler, while rename reloads whatever the outcome.
 */
#include "plimora/education/RESelectTownUI.h"

#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/education/EducationSceneTypeCodes.h"
#include "plimora/education/PlimoraUIRoadEducationTownNameSettingPopup.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;

// Handed to the create, copy and delete requests as their error handler: it throws the error on,
// so that it can reach the catch block of the waiting coroutine.
const Network::OnErrorWithException& RethrowTownError() {
  static const Network::OnErrorWithException rethrow = [](std::exception_ptr error) { std::rethrow_exception(error); };
  return rethrow;
}

void ShowTownListPopup(const std::string& text) {
  using namespace UI;
  if (auto* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(text)) popup->Show();
}

void SetTownButtonActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void RESelectTownUI::SetTownEditable(bool editable) {
  townEditable = editable;
  if (_editButton) _editButton->gameObject()->SetActive(editable);
}

void RESelectTownUI::SetSelectButtonText(const std::string& text) {
  // The caption is searched for with the button's inactive children included, so it can be set
  // while it is hidden.
  Engine::Text* caption = _selectButton ? _selectButton->GetComponentInChildren<Engine::Text>(true) : nullptr;
  if (caption) caption->SetText(text);
}

RESelectTownCellUI* RESelectTownUI::SelectedCell() const {
  for (RESelectTownCellUI* cell : GetComponentsInChildren<RESelectTownCellUI>())
    if (cell->IsSelected()) return cell;
  return nullptr;
}

void RESelectTownUI::OnOpenUI() {
  ItemPanelUIBase::OnOpenUI();
  // Comes before the load, so each opening starts in normal mode with no row selected, whatever
  // the last one left behind.
  ModeChanged(false);
  LoadItems().Forget();
}

void RESelectTownUI::OnCloseUI() {
  ItemPanelUIBase::OnCloseUI();
  ClearItems();
}

// Rows take their marks from townEditable when they are assigned; SetTownEditable does not touch
// rows that already exist.
void RESelectTownUI::OnAssignedUIItem(RESelectTownCellUI* cell) { cell->SetEditable(townEditable); }

void RESelectTownUI::ModeChanged(bool editMode) {
  for (RESelectTownCellUI* cell : GetComponentsInChildren<RESelectTownCellUI>(true))
    if (cell->_toggle) cell->_toggle->SetIsOnWithoutNotify(false);
  SetTownButtonActive(_normalModeButtons, !editMode);
  SetTownButtonActive(_editModeButtons, editMode);
  if (_newTownButton) _newTownButton->gameObject()->SetActive(editMode);
  UpdateSelectionButtons();
}

// What acts on a town needs one.
void RESelectTownUI::UpdateSelectionButtons() {
  const bool selected = SelectedCell() != nullptr;
  for (Engine::Button* button : {_selectButton.get(), _renameButton.get(), _copyTownButton.get(), _deleteTownButton.get()})
    if (button) button->SetInteractable(selected);
}

Engine::Task<> RESelectTownUI::LoadItems() { return Reload(this); }

Engine::Task<> RESelectTownUI::Reload(Engine::Ref<RESelectTownUI> self) {
  // Read before the wait, so the request uses the setting in force when the load began.
  const bool editable = self->townEditable;
  std::optional<Network::ResEducationTownListByPage> list =
      co_await MiboNetworkManager::Instance().EducationTownListByPage(1, kPageSize, editable);
  // The list may be gone after the wait; without a reply the function leaves before RefreshItems.
  if (!self || !list) co_return;
  std::vector<std::shared_ptr<RESelectTownModel>> models;
  for (const auto& town : list->classRoomList) {
    auto model = std::make_shared<RESelectTownModel>();
    model->id = town.educationTownSeqNo;
    // A missing name becomes an empty string, so the town still gets a row. The name fills both
    // fields: the row displays label, while the rename and delete popups use name.
    model->name = model->label = town.educationTownName.value_or("");
    model->iconURL = town.educationTownImageFilePath.value_or("");
    model->educationTownFilePath = town.educationTownFilePath.value_or("");
    model->useClassRoomYn = Network::PlimoraDataBaseExtension::StringToBool(town.useClassRoomYn, false);
    model->educationSceneName = EducationSceneName(town.educationTownSceneTypeCode.value_or(""));
    models.push_back(std::move(model));
  }
  self->RefreshItems(models);
  // The rows have just been replaced, so the buttons are matched to the selection here instead of
  // waiting for a toggle to change.
  self->UpdateSelectionButtons();
}

// The event carries nullptr when no row is selected. The button is off in that case, but a direct
// call still reaches the listeners.
void RESelectTownUI::OnSelectButtonClicked() { OnSelectedCell.Invoke(SelectedCell()); }

void RESelectTownUI::OnNewButtonClicked() {
  if (townEditable) CreateTown(this).Forget();
}

Engine::Task<> RESelectTownUI::CreateTown(Engine::Ref<RESelectTownUI> self) {
  try {
    const bool created = co_await MiboNetworkManager::Instance().CreateEducationTown(
        kNewTownName, Network::MiboTownServerData{}, self->_defaultThumbnail, RethrowTownError());
    // A false result skips the reload and leaves the rows as they are. The Ref is tested because
    // the list can be destroyed during the request.
    if (created && self) co_await Reload(self);
  } catch (...) {
    ExceptionHandler(std::current_exception());
  }
}

void RESelectTownUI::OnCopyButtonClicked() {
  const RESelectTownCellUI* cell = SelectedCell();
  // The id is passed by value, so the coroutine does not depend on the row or its model.
  if (townEditable && cell && cell->Model()) CopyTown(this, cell->Model()->id).Forget();
}

Engine::Task<> RESelectTownUI::CopyTown(Engine::Ref<RESelectTownUI> self, std::int32_t town) {
  try {
    const bool copied = co_await MiboNetworkManager::Instance().CopyEducationTown(town, RethrowTownError());
    if (copied && self) co_await Reload(self);
  } catch (...) {
    ExceptionHandler(std::current_exception());
  }
}

void RESelectTownUI::OnRenameButtonClicked() {
  const RESelectTownCellUI* cell = SelectedCell();
  if (!townEditable || !cell || !cell->Model()) return;
  auto* popup = dynamic_cast<PlimoraUIRoadEducationTownNameSettingPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(PlimoraUIRoadEducationTownNameSettingPopup::kPopupName));
  // Null when there is no such popup or it is of another type; the rename then does not start.
  if (!popup) return;
  popup->SetInputedTownName(cell->Model()->name);
  // Taken now, because a reload may replace the rows while the popup is open; the confirm must
  // still rename the town chosen here.
  const std::int32_t town = cell->Model()->id;
  popup->AddConfirmButtonClicked(
      UI::UIAction([self = Engine::Ref<RESelectTownUI>(this), named = Engine::Ref<PlimoraUIRoadEducationTownNameSettingPopup>(popup), town] {
        // The name is read when the user confirms, so it is the edited text and not the one filled
        // in above.
        if (self && named) RenameTown(self, town, named->InputedTownName()).Forget();
      }));
  popup->Show();
}

// A failed rename reloads too: the list shows what the backend kept.
Engine::Task<> RESelectTownUI::RenameTown(Engine::Ref<RESelectTownUI> self, std::int32_t town, std::string name) {
  // The result is not looked at, and no rethrowing handler is passed as in the other requests.
  co_await MiboNetworkManager::Instance().SetEducationTown(town, std::move(name), std::nullopt, nullptr);
  if (self) co_await Reload(self);
}

void RESelectTownUI::OnDeleteButtonClicked() {
  const RESelectTownCellUI* cell = SelectedCell();
  if (!townEditable || !cell || !cell->Model()) return;
  // Answers from the last load without a request. A town put to use since then still shows as free
  // here, and a refusal with kTownInUseCode brings up the same message through ExceptionHandler.
  if (cell->Model()->useClassRoomYn) {
    ShowTownListPopup(kTownInUseMessage);
    return;
  }
  using namespace UI;
  const std::int32_t town = cell->Model()->id;
  auto* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(cell->Model()->name) |
                setSemicontent(kDeleteQuestion) | setConfirmButtonText("삭제") | showCancelButton() |
                addConfirmButtonClicked(UIAction([self = Engine::Ref<RESelectTownUI>(this), town] {
                  if (self) DeleteTown(self, town).Forget();
                }));
  // The whole chain yields the popup pointer, so one test at the end covers a missing popup.
  if (popup) popup->Show();
}

Engine::Task<> RESelectTownUI::DeleteTown(Engine::Ref<RESelectTownUI> self, std::int32_t town) {
  try {
    const bool deleted = co_await MiboNetworkManager::Instance().DeleteEducationTown(town, RethrowTownError());
    // Reloading instead of removing the row keeps the list equal to what the backend holds.
    if (deleted && self) co_await Reload(self);
  } catch (...) {
    ExceptionHandler(std::current_exception());
  }
}

void RESelectTownUI::ExceptionHandler(std::exception_ptr exception) {
  std::optional<Network::PlimoraDataBase<>> envelope;
  // Errors that are not a failed request, or that carry no readable envelope, end here without a
  // popup.
  if (!Network::PlimoraExceptionExtensions::TryReadFailedRequest(exception, envelope) || !envelope) return;
  // Code 32008 shows the too-many-towns message and 32009 the town-in-use message; with another
  // code, such as 500, neither test matches and nothing is shown.
  if (envelope->code == kTooManyTownsCode) ShowTownListPopup(kTooManyTownsMessage);
  if (envelope->code == kTownInUseCode) ShowTownListPopup(kTownInUseMessage);
}

}  // namespace Plimora
