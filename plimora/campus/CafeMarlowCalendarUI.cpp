/*
 * Runs the cafe's order calendar: it marks the days that have orders, lists the selected day's
 * orders in pooled cells, and places or cancels orders. CafeMarlowManager holds the purchase list
 * that both the marks and the cells are read from, so after an order or a cancellation that list
 * is refreshed before the cells are settled. Ticked cells collect in _deleteCellList, which
 * decides whether the add or the delete button shows. The coroutines hold a Ref to the calendar
 * and test it after their waits, because the panel may be destroyed in between.
 */
#include "plimora/campus/CafeMarlowCalendarUI.h"

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/core/WallClock.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/campus/CafeMarlowManager.h"
#include "plimora/campus/PlimoraUICafeMarlowCanelFailedPopup.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora {
namespace {

using Cell = Plimora::CafeMarlowScheduleCell;

CafeMarlowManager& Cafe() { return CafeMarlowManager::Instance(); }

// Drops the time of day and gives whole seconds, the form purchaseDate() is compared with: 14:30
// on the 5th becomes 00:00 on the 5th. The comparisons are exact, so both sides must be midnights.
std::chrono::local_seconds Midnight(const Engine::LocalDateTime& date) {
  return std::chrono::local_seconds(std::chrono::duration_cast<std::chrono::seconds>(date.Date().SinceEpoch()));
}

// A cell that has been destroyed counts as not shown.
bool IsOn(const Engine::Ref<Cell>& cell) { return cell && cell->gameObject()->activeSelf(); }

// The in-space overlay's action strip, where the counter's "Buy" stands.
UI::ActionUI* Strip() {
  auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(false);
  return overlay ? overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath) : nullptr;
}

}  // namespace

// Copies the base and the references set up by the blueprint. Listeners, pooled cells, ticks and
// the popup handle are left at their defaults, so that a copy does not share those of the calendar
// it came from.
CafeMarlowCalendarUI::CafeMarlowCalendarUI(const CafeMarlowCalendarUI& other)
    : ScheduleCalendarUI(other),
      popupBlueprintName(other.popupBlueprintName),
      closeButton(other.closeButton),
      noticeButton(other.noticeButton),
      noiceUI(other.noiceUI),
      CafeMarlowScheduleCell(other.CafeMarlowScheduleCell) {}

void CafeMarlowCalendarUI::Awake() {
  Engine::Ref<CafeMarlowCalendarUI> self(this);
  // Skips a button the blueprint did not set and keeps each handle with its button, which
  // OnDestroy needs to take the listener off again.
  const auto bind = [&](const Engine::Ref<Engine::Button>& button, void (CafeMarlowCalendarUI::*handler)()) {
    if (!button) return;
    _bindings.emplace_back(button, button->onClick.AddListener([self, handler] {
      if (self) (self.get()->*handler)();
    }));
  };
  bind(noticeButton, &CafeMarlowCalendarUI::OnClickNoticeButton);
  bind(closeButton, &CafeMarlowCalendarUI::OnClickCloseBtn);
  bind(_mainAddBtn, &CafeMarlowCalendarUI::OnClickAddScheduleBtn);
  bind(_subAddBtn, &CafeMarlowCalendarUI::OnClickAddScheduleBtn);
  bind(_deleteBtn, &CafeMarlowCalendarUI::OnClickDeleteBtn);
}

void CafeMarlowCalendarUI::OnDestroy() {
  for (auto& [button, handle] : _bindings)
    if (button) button->onClick.RemoveListener(handle);
  _bindings.clear();
  // The popup may outlive the calendar or be gone already, hence the test before its event is
  // touched.
  if (_popup) _popup->CreateBhStoreItemPurchaseEvent.Remove(_popupHandle);
}

// Does nothing when there is no overlay or its strip has no such button, so the calendar also
// works away from the counter.
void CafeMarlowCalendarUI::SetBuyButtonShown(bool shown) {
  UI::ActionUI* strip = Strip();
  if (!strip || !strip->Item(kBuyButton)) return;
  if (shown)
    strip->ActiveButton(kBuyButton);
  else
    strip->DeactiveButton(kBuyButton);
}

// Hides the counter's button while the calendar is open; Close brings it back, so the two have to
// be paired.
void CafeMarlowCalendarUI::Show() {
  ScheduleCalendarUI::Show();
  SetBuyButtonShown(false);
}

// The grid keeps the month last drawn; the month buttons count from the current month again.
void CafeMarlowCalendarUI::Close() {
  ScheduleCalendarUI::Close();
  gameObject()->SetActive(false);
  SetBuyButtonShown(true);
  const Engine::LocalDateTime now = Engine::WallClock::LocalNow();
  _targetMonth = now.month;
  _targetYear = now.year;
}

void CafeMarlowCalendarUI::OnSelectDay() {
  ScheduleCalendarUI::OnSelectDay();
  // The ticks belong to the day being left. Kept, they would let the delete button cancel orders
  // of a day no longer on screen.
  _deleteCellList.clear();
  if (_deleteBtn) _deleteBtn->gameObject()->SetActive(false);
}

void CafeMarlowCalendarUI::LoadScheduleAndAssignToCalendar() { LoadAndDraw(); }

Engine::Task<> CafeMarlowCalendarUI::LoadAndDraw() {
  Engine::Ref<CafeMarlowCalendarUI> self(this);
  // The drawing waits for the refresh so that it works from the requested month's orders, not the
  // previous list.
  co_await Cafe().UpdatePurchaseList(_targetYear, _targetMonth);
  if (self) AssignToCalendar();
}

// Goes through the grid's days and marks each one whose midnight equals the purchase date of at
// least one order.
void CafeMarlowCalendarUI::OnFinishCreatDate() {
  for (const Engine::Ref<MonthElement>& week : MonthElements()) {
    if (!week) continue;
    for (const Engine::Ref<WeekElement>& day : week->WeekElements()) {
      if (!day) continue;
      const std::chrono::local_seconds midnight = Midnight(day->Date());
      const auto& orders = Cafe().PurchaseDetails();
      if (std::any_of(orders.begin(), orders.end(), [&](const auto& o) { return o.purchaseDate() == midnight; }))
        day->SetEvent();
    }
  }
}

void CafeMarlowCalendarUI::CreateScheduleElements() { FillDay(); }

// Built from the month's whole list: a refresh under way is waited for first.
Engine::Task<> CafeMarlowCalendarUI::FillDay() {
  Engine::Ref<CafeMarlowCalendarUI> self(this);
  // Each call takes a new number, and an older call still waiting stops once it sees the change.
  // If the 5th is picked during a refresh and takes 1, then the 6th takes 2, the first call finds
  // 1 against 2 on the next frame and leaves the cells to the second.
  const int generation = ++_fillGeneration;
  if (!SelectedDate()) co_return;
  const std::chrono::local_seconds day = Midnight(SelectedDate()->Date());
  // Done before the wait, so the previous day's orders disappear at once. The listeners go too,
  // because a reused cell is given a new one and would otherwise report each tick twice.
  for (const Engine::Ref<Cell>& cell : _cells) {
    if (!cell) continue;
    cell->selectValueChanged.Clear();
    if (cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(false);
  }
  // The pending task is read afresh on each pass, so a refresh that starts during the wait is
  // waited for as well. Nothing below suspends, so the list stays the same while the cells are
  // filled.
  while (Cafe().WaitForGetPurchaseList() && !Cafe().WaitForGetPurchaseList()->IsCompleted()) {
    co_await Engine::NextFrame();
    if (!self || generation != _fillGeneration) co_return;
  }
  int shown = 0;
  for (const Network::PurchaseDetail& order : Cafe().PurchaseDetails())
    if (order.purchaseDate() == day) {
      CreateCafeSchduleCell(order);
      ++shown;
    }
  if (_cellParentRect) {
    const Engine::Vector2 size = _cellParentRect->sizeDelta();
    // Each order takes one cell height and one spacing, the last included: three orders give three
    // of both. The width stays as it was.
    _cellParentRect->SetSizeDelta({size.x, (ONE_CELL_HEIGHT() + CELL_SPACING()) * static_cast<float>(shown)});
  }
  if (shown > 0)
    ShowExistElementView();
  else
    ShowNotElementView();
}

// Takes the first inactive cell of the pool and makes a new one only when all are in use, so the
// pool grows to the longest day shown. FillDay must have switched the old cells off first.
void CafeMarlowCalendarUI::CreateCafeSchduleCell(const Network::PurchaseDetail& order) {
  Cell* cell = nullptr;
  for (const Engine::Ref<Cell>& pooled : _cells)
    if (pooled && !pooled->gameObject()->activeSelf()) {
      cell = pooled.get();
      break;
    }
  if (!cell) {
    if (!CafeMarlowScheduleCell || !_cellParentRect) return;
    Engine::GameObject* made = Engine::Instantiate(CafeMarlowScheduleCell.get(), _cellParentRect.get(), false);
    cell = made->GetComponent<Cell>();
    if (!cell) return;
    _cells.emplace_back(cell);
  }
  cell->gameObject()->SetActive(true);
  cell->UpdateCell(order);
  Engine::Ref<CafeMarlowCalendarUI> self(this);
  // Added after UpdateCell, so that filling the cell cannot change the list of ticked cells.
  cell->selectValueChanged.Add([self](Cell* ticked, bool value) {
    if (self) self->CilckCellCheckToggle(ticked, value);
  });
}

void CafeMarlowCalendarUI::CilckCellCheckToggle(Cell* cellData, bool value) {
  // Removing the cell first keeps it from being listed twice when it is ticked again, and clears
  // out destroyed cells on the way. For an untick this is all that happens.
  std::erase_if(_deleteCellList, [&](const Engine::Ref<Cell>& c) { return !c || c.get() == cellData; });
  if (value) _deleteCellList.emplace_back(cellData);
  ShowAddButtonOrDelete();
}

void CafeMarlowCalendarUI::ShowAddButtonOrDelete() {
  const bool ticked = !_deleteCellList.empty();
  if (_subAddBtn) _subAddBtn->gameObject()->SetActive(!ticked);
  if (_deleteBtn) _deleteBtn->gameObject()->SetActive(ticked);
}

bool CafeMarlowCalendarUI::AnyCellShown() const { return std::any_of(_cells.begin(), _cells.end(), IsOn); }

void CafeMarlowCalendarUI::AddScheduler() { OpenOrderPopup(); }

Engine::Task<> CafeMarlowCalendarUI::OpenOrderPopup() {
  Engine::Ref<CafeMarlowCalendarUI> self(this);
  std::optional<std::vector<Network::BhstoreDetail>> menu = co_await Cafe().GetBhStoreItemList();
  // Without a menu there is nothing to order from, so no popup opens.
  if (!self || !menu) co_return;
  UI::PlimoraUIPopupBase* made = UI::PlimoraUIManager::Instance().RequestGetPopup(popupBlueprintName);
  auto* popup = dynamic_cast<PlimoraUICafeMarlowReservationPopup*>(made);
  if (!popup) {
    // A popup of another type cannot take the menu, so it is closed instead of being left open.
    if (made) made->ClosePopup();
    co_return;
  }
  // Must come before _popup and _popupHandle are overwritten, or the earlier handler could no
  // longer be removed. Were the same popup handed out again, one confirmation would then order
  // twice.
  if (_popup) _popup->CreateBhStoreItemPurchaseEvent.Remove(_popupHandle);
  _popup = popup;
  popup->Init(_selectDateText ? _selectDateText->text() : std::string(), *menu);
  popup->Show();
  _popupHandle = popup->CreateBhStoreItemPurchaseEvent.Add(
      [self](const std::optional<Network::BhstoreDetail>& data, bool value) {
        if (self) self->CreateBhStoreItemPurchase(data, value);
      });
}

// False ends the listening to the popup and orders nothing; true places the order, provided an
// item came with it.
void CafeMarlowCalendarUI::CreateBhStoreItemPurchase(const std::optional<Network::BhstoreDetail>& data, bool value) {
  if (!value) {
    if (_popup) _popup->CreateBhStoreItemPurchaseEvent.Remove(_popupHandle);
    return;
  }
  if (data) Order(*data);
}

// The mark goes on the day ordered for, even when another day is selected by the time it answers.
Engine::Task<> CafeMarlowCalendarUI::Order(Network::BhstoreDetail item) {
  Engine::Ref<CafeMarlowCalendarUI> self(this);
  Engine::Ref<WeekElement> dayCell(SelectedDate());
  if (!dayCell) co_return;
  // The date is copied before the wait, so the refresh below asks for the month ordered in, even
  // if the user has paged on or the grid has been redrawn.
  const Engine::LocalDateTime day = dayCell->Date().Date();
  const bool ordered = co_await Cafe().CreateBhStoreItemPurchase(item.bhStoreItemSeqNo, Midnight(day), [self](std::exception_ptr e) {
    if (self) self->FailCreate(e);
  });
  if (!self) co_return;
  if (ordered) {
    CloudServicesManager::ShowCommonPopup(kOrderedText);
    if (dayCell) dayCell->SetEvent();
  }
  // Runs after a refusal as well as a success. The cells are then rebuilt for whichever day is
  // selected by now.
  co_await Cafe().UpdatePurchaseList(day.year, day.month);
  if (self) CreateScheduleElements();
}

// Only the backend's HTTP error answer is shown; other failures say nothing here.
void CafeMarlowCalendarUI::FailCreate(std::exception_ptr exception) {
  std::optional<Network::PlimoraDataBase<>> answer;
  if (!Network::PlimoraExceptionExtensions::TryReadFailedRequest(exception, answer) || !answer) return;
  // The server's message is escaped so that markup characters in it are shown as text.
  CloudServicesManager::ShowCommonPopup(kRefusedText, Engine::RichTextMarkup::Escape(answer->message));
}

void CafeMarlowCalendarUI::DeleteScheduler() { CancelTicked(); }

Engine::Task<> CafeMarlowCalendarUI::CancelTicked() {
  Engine::Ref<CafeMarlowCalendarUI> self(this);
  // A copy, because ticking a cell or selecting another day during the waits changes
  // _deleteCellList and would upset the loop.
  const std::vector<Engine::Ref<Cell>> ticked = _deleteCellList;
  for (const Engine::Ref<Cell>& cell : ticked) {
    if (!cell) continue;
    // The order is copied as well: while the request runs, the pooled cell may be filled with a
    // different order.
    const Network::PurchaseDetail order = cell->PurchaseDetail();
    const bool cancelled = co_await Cafe().DeleteBhStoreItemPurchase(order.bhStoreItemSeqNo, order.purchaseSeqNo);
    if (!self) co_return;
    if (!cancelled) {
      if (auto* failed = dynamic_cast<PlimoraUICafeMarlowCanelFailedPopup*>(
              UI::PlimoraUIManager::Instance().RequestGetPopup(kCancelPopupName)))
        failed->Show();
      // One refusal does not stop the rest; the remaining ticked orders are still tried.
      continue;
    }
    // Looks the order up by its purchase number instead of using the ticked cell, which may show
    // another order by now. If the order is no longer on screen, nothing is hidden.
    for (const Engine::Ref<Cell>& shown : _cells)
      if (IsOn(shown) && shown->PurchaseDetail().purchaseSeqNo == order.purchaseSeqNo) {
        shown->selectValueChanged.Clear();
        shown->gameObject()->SetActive(false);
      }
  }
  co_await Cafe().UpdatePurchaseList(_targetYear, _targetMonth);
  if (!self) co_return;
  // A refused order stays listed; its tick goes with the emptied list.
  for (const Engine::Ref<Cell>& cell : _deleteCellList)
    if (cell) cell->Untick();
  _deleteCellList.clear();
  ShowAddButtonOrDelete();
  // Three orders with two cancelled leave one cell on, and the work ends here. Only when no cell
  // is left is the day refreshed and selected again and the empty view shown.
  if (AnyCellShown()) co_return;
  if (WeekElement* day = SelectedDate()) {
    day->Refresh();
    day->Select();
  }
  ShowNotElementView();
}

void CafeMarlowCalendarUI::OnClickNoticeButton() { ShowNotice(); }

Engine::Task<> CafeMarlowCalendarUI::ShowNotice() {
  Engine::Ref<CafeMarlowCalendarUI> self(this);
  // Two levels of optional: an empty outer one means there is no answer and nothing is shown,
  // while an empty inner one is an answer without a notice and gives kNoNoticeText.
  std::optional<std::optional<std::string>> notice = co_await Cafe().GetBhStoreNotice();
  if (!self || !notice || !noiceUI) co_return;
  noiceUI->init(notice->value_or(kNoNoticeText));
}

}  // namespace Plimora
