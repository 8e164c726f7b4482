// CafeMarlowCalendarUI: the campus cafe's calendar: a month whose ordered days are marked, the
// selected day's orders as tick-box cells, ordering through the order popup, cancelling the ticked
// orders together, and the cafe's notice. Every month drawn is refreshed from the cafe service
// first. A scene object of the cafe, hidden until the counter's "Buy" shows it; owned by its
// GameObject; main thread only.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/backend/BhStoreRecords.h"
#include "plimora/campus/CafeMarlowNoticeUI.h"
#include "plimora/campus/CafeMarlowScheduleCell.h"
#include "plimora/campus/PlimoraUICafeMarlowReservationPopup.h"
#include "plimora/social/ScheduleCalendarUI.h"

namespace Plimora {

class CafeMarlowCalendarUI : public ScheduleCalendarUI {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/Canvas/CafeMarlowCalendarUI";
  static constexpr const char* kCancelPopupName = "CafeMarlowCancelPopup";
  static constexpr const char* kBuyButton = "Buy";
  static constexpr const char* kOrderedText = "예약이 완료되었습니다.";
  static constexpr const char* kRefusedText = "<b>예약 불가</b>";
  static constexpr const char* kNoNoticeText = "공지사항이 없습니다.";

  // Set on the template.
  std::string popupBlueprintName = PlimoraUICafeMarlowReservationPopup::kPopupName;
  Engine::Ref<Engine::Button> closeButton, noticeButton;
  Engine::Ref<CafeMarlowNoticeUI> noiceUI;
  Engine::Ref<Engine::GameObject> CafeMarlowScheduleCell;

  CafeMarlowCalendarUI() = default;
  CafeMarlowCalendarUI(const CafeMarlowCalendarUI& other);

  const std::vector<Engine::Ref<Plimora::CafeMarlowScheduleCell>>& ScheduleCells() const { return _cells; }
  const std::vector<Engine::Ref<Plimora::CafeMarlowScheduleCell>>& DeleteCellList() const { return _deleteCellList; }
  PlimoraUICafeMarlowReservationPopup* popup() const { return _popup.get(); }

  void Show() override;
  void Close() override;
  void CilckCellCheckToggle(Plimora::CafeMarlowScheduleCell* cellData, bool value);
  void CreateBhStoreItemPurchase(const std::optional<Network::BhstoreDetail>& data, bool value);
  void FailCreate(std::exception_ptr exception);
  void OnClickNoticeButton();

  // The calendar's screen with its cell template (CafeMarlowCalendarBlueprints.cpp).
  static void BuildTemplate(Engine::GameObject& root);

  void Awake() override;
  void OnDestroy() override;

 protected:
  float ONE_CELL_HEIGHT() const override { return 124; }
  float CELL_SPACING() const override { return 24; }
  void OnSelectDay() override;
  void OnFinishCreatDate() override;
  void CreateScheduleElements() override;
  void DeleteScheduler() override;
  void AddScheduler() override;
  void LoadScheduleAndAssignToCalendar() override;

 private:
  Engine::Task<> LoadAndDraw();
  Engine::Task<> FillDay();
  Engine::Task<> OpenOrderPopup();
  Engine::Task<> Order(Network::BhstoreDetail item);
  Engine::Task<> CancelTicked();
  Engine::Task<> ShowNotice();
  void CreateCafeSchduleCell(const Network::PurchaseDetail& order);
  void ShowAddButtonOrDelete();
  bool AnyCellShown() const;
  static void SetBuyButtonShown(bool shown);

  std::vector<Engine::Ref<Plimora::CafeMarlowScheduleCell>> _cells;
  std::vector<Engine::Ref<Plimora::CafeMarlowScheduleCell>> _deleteCellList;
  Engine::Ref<PlimoraUICafeMarlowReservationPopup> _popup;
  Engine::EventHandle _popupHandle = 0;
  std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::EventHandle>> _bindings;
  // Each day fill takes the next number; a fill overtaken while it waited stops.
  int _fillGeneration = 0;
};

}  // namespace Plimora
