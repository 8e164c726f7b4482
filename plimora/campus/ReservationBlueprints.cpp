// The meeting-room reservation canvas: the calendar of the employee's reservations, the room picker
// over it (module list, slots, date calendar, detail map), the screen of one reservation and the
// canvas's message popup on top; and the templates of its cells.
#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/campus/ReservationCalendarUI.h"
#include "plimora/campus/ReservationCell.h"
#include "plimora/campus/ReservationContentSetUI.h"
#include "plimora/campus/ReservationModuleCell.h"
#include "plimora/campus/ReservationParts.h"
#include "plimora/campus/ReservationRoomDetailUI.h"
#include "plimora/campus/ReservationRoomIcon.h"
#include "plimora/campus/ReservationRoomSelectUI.h"
#include "plimora/campus/ReservationTimeSelectUI.h"
#include "plimora/campus/ReservationUIManager.h"
#include "plimora/campus/ZurIduzReservationInfo.h"
#include "plimora/social/CalendarParts.h"
#include "plimora/social/CalendarUI.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;
using ReservationParts::OnClick;

// Over the campus HUD and its panels.
constexpr int kReservationSortingOrder = 100;

// The label starts empty and black, moved by at from its anchor; the info texts of the room picker
// are made with it.
Engine::Text* Label(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at) {
  Engine::Text* text = Build::MakeLabel(name, parent, "", size, 32);
  text->rectTransform()->SetAnchoredPosition(at);
  text->SetColor(Engine::Color::black());
  return text;
}

// The module cells, stacked in a scroll view.
Engine::Transform* ModuleList(Engine::RectTransform* panel) {
  Engine::RectTransform* view = Build::Child("ModuleViewport", panel, {1120, 640}, {-280, -60});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetViewport(view);
  // Anchored and pivoted at its top centre, so the content grows downwards from the top edge of
  // the view. Its height starts at 0 and comes from the fitter below.
  Engine::RectTransform* content = Build::Child("Content", view, {1120, 0}, {0, 0}, {0.5f, 1}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  auto* stack = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  stack->SetSpacing(20);
  // The cells keep their own heights and the stack only places them, 20 apart: three cells of
  // height 100 need 3 * 100 + 2 * 20 = 340, which the fitter gives the content. The view is 640
  // high, so taller content scrolls.
  stack->SetChildControlHeight(false);
  stack->SetChildForceExpandHeight(false);
  content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
      Engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  return content;
}

// One index ties a slot's name, its text from TimeValue and its place in _timebtns together, so
// the slots must be added in order and without gaps.
ReservationTimeSelectUI* TimeSelect(Engine::RectTransform* panel) {
  Engine::RectTransform* root = Build::Child("ReservationTimeSelectUI", panel, {520, 640}, {560, -60});
  auto* slots = root->gameObject()->AddComponent<ReservationTimeSelectUI>();
  Engine::RectTransform* grid = Build::StretchChild("Slots", root);
  auto* layout = grid->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // Three columns fit the 520 width: 3 * 160 + 2 * 12 = 504, while a fourth would need 676. In
  // height, nine rows take 9 * 56 + 8 * 10 = 584 of 640 and a tenth would need 650, so more than
  // 27 slots would run out of the panel.
  layout->SetCellSize({160, 56});
  layout->SetSpacing({12, 10});
  for (int i = 0; i < ReservationTimeSelectUI::kSlotCount; ++i) {
    Engine::GameObject* slot = Engine::GameObject::Create("TimeBtn" + std::to_string(i), grid);
    Build::Place(*slot, {160, 56});
    UI::HighlightButton* look =
        ReservationParts::HighlightRoot(*slot, Engine::Color(0.9f, 0.91f, 0.96f, 1), Engine::Color(0.27f, 0.47f, 1, 1));
    auto* button = slot->AddComponent<ReservationTimeBtn>();
    button->_highlightButton = look;
    button->_timeText = Build::MakeLabel("TimeText", slot->transform(),
                                         std::string(ReservationTimeSelectUI::TimeValue[static_cast<std::size_t>(i)]),
                                         {150, 50}, 28);
    button->_originColor = Engine::Color::black();
    button->_actionColor = Engine::Color(0.6f, 0.6f, 0.6f, 1);
    button->_timeText->SetColor(button->_originColor);
    // The click comes from the highlight's button but is handled by this slot's own
    // ReservationTimeBtn.
    OnClick(look->button(), button, &ReservationTimeBtn::OnClickBtn);
    slots->_timebtns.emplace_back(button);
  }
  // Added after the slots so that it lies over them; white at 0.7 lets them show through faintly.
  // The template leaves it active.
  Engine::RectTransform* block = Build::StretchChild("Block", root);
  Build::Fill(*block->gameObject(), Engine::Color(1, 1, 1, 0.7f));
  slots->_block = block->gameObject();
  return slots;
}

// Both buttons report to the picker and not to the calendar, so the picker's component must exist
// before this is called.
CalendarUI* ChangeDateCalendar(Engine::RectTransform* panel, ReservationRoomSelectUI* picker) {
  Engine::RectTransform* root = Build::Child("ChangeDateUI", panel, {800, 960});
  Build::Fill(*root->gameObject(), Engine::Color::white());
  auto* calendar = root->gameObject()->AddComponent<CalendarUI>();
  CalendarParts::BuildMonth(root, calendar, {0, 40});
  OnClick(Build::MakeButton("ConfirmButton", root, "확인", {240, 90}, {-140, -420}), picker,
          &ReservationRoomSelectUI::OnClickChangeDateConfirmBtn);
  OnClick(Build::MakeButton("CancelButton", root, "취소", {240, 90}, {140, -420}), picker,
          &ReservationRoomSelectUI::OnClickChangeDateCancelBtn);
  // Starts hidden, so opening the picker does not show the date window with it.
  root->gameObject()->SetActive(false);
  return calendar;
}

}  // namespace

// The picker component is added before the buttons, because OnClick needs it as their target. The
// window's parts go on panel, whereas the detail screen goes on root after it, so that it lies
// over the window instead of inside it.
ReservationRoomSelectUI* ReservationRoomSelectUI::BuildTemplate(Engine::Transform* parent) {
  Engine::RectTransform* root = Build::StretchChild("ReservationRoomSelectUI", parent);
  Build::Fill(*root->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  Engine::RectTransform* panel = Build::Child("Window", root, {1760, 960});
  Build::Fill(*panel->gameObject(), Engine::Color::white());
  auto* picker = root->gameObject()->AddComponent<ReservationRoomSelectUI>();
  picker->_selectDateInfoText = Label("SelectDateInfoText", panel, {420, 70}, {-600, 400});
  picker->_selectModuleInfoText = Label("SelectModuleInfoText", panel, {560, 70}, {-100, 400});
  picker->_selectTimeInfoText = Label("SelectTimeInfoText", panel, {300, 70}, {360, 400});
  OnClick(Build::MakeButton("ChangeDateButton", panel, "날짜 변경", {200, 80}, {-600, 320}), picker,
          &ReservationRoomSelectUI::OpenChangeDateUI);
  Engine::Button* detail = Build::MakeButton("MeetingRoomDetailButton", panel, "상세 보기", {200, 80}, {-380, 320});
  OnClick(detail, picker, &ReservationRoomSelectUI::OnClickRoomDetailBtn);
  picker->_meetingRoomDetailBtn = detail->gameObject();
  OnClick(Build::MakeButton("BackButton", panel, "뒤로", {140, 80}, {790, 400}), picker,
          &ReservationRoomSelectUI::OnClickBackBtn);
  picker->_cellparent = ModuleList(panel);
  picker->_timeSelectUI = TimeSelect(panel);
  picker->_reservationBtn = Build::MakeButton("ReservationButton", panel, "예약하기", {300, 90}, {560, -420});
  OnClick(picker->_reservationBtn.get(), picker, &ReservationRoomSelectUI::OnClickReservationBtn);
  picker->_changeDateUI = ChangeDateCalendar(panel, picker);
  picker->_roomDetailUI = ReservationRoomDetailUI::BuildTemplate(root);
  // Hidden until adding a reservation opens it; the calendar is what the canvas shows first.
  root->gameObject()->SetActive(false);
  return picker;
}

// The month part sits left of the centre and the day part right of it, and both are built for the
// same component.
ReservationCalendarUI* ReservationCalendarUI::BuildTemplate(Engine::Transform* parent) {
  Engine::RectTransform* panel = Build::Child("ReservationCalendarUI", parent, {1500, 960});
  Build::Fill(*panel->gameObject(), Engine::Color::white());
  auto* calendar = panel->gameObject()->AddComponent<ReservationCalendarUI>();
  CalendarParts::BuildMonth(panel, calendar, {-360, -10});
  CalendarParts::BuildDay(panel, calendar, {400, -10});
  // OnClickCloseBtn belongs to the base class; the cast gives the target the same type as the
  // member pointer names.
  OnClick(Build::MakeButton("CloseButton", panel, "닫기", {140, 80}, {660, 430}),
          static_cast<ScheduleCalendarUI*>(calendar), &ScheduleCalendarUI::OnClickCloseBtn);
  return calendar;
}

// The order of building sets what covers what: dim, calendar, room picker, reservation screen,
// then the popup over them. Reordering these calls would put a screen behind one it should cover.
void ReservationUIManager::BuildTemplate(Engine::GameObject& root) {
  Build::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kReservationSortingOrder);
  Build::Fill(*Build::StretchChild("Dim", root.transform())->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  auto* manager = root.AddComponent<ReservationUIManager>();
  manager->_calendarUI = ReservationCalendarUI::BuildTemplate(root.transform());
  // Closing the calendar destroys this object, so it has to be the root; with _canvas unset only
  // the calendar would go and the dim would stay on screen.
  manager->_calendarUI->_canvas = &root;
  manager->_roomSelectUI = ReservationRoomSelectUI::BuildTemplate(root.transform());
  manager->_contentSetUI = ReservationContentSetUI::BuildTemplate(root.transform());
  Engine::GameObject* popup = Engine::GameObject::Create("PopupUI", root.transform());
  UI::UIBlueprints::BuildPopupUI(*popup);
  manager->_popup = popup->GetComponent<UI::PopupUI>();
  // The manager and the detail screen share one message popup. This comes last because it needs
  // both the popup and the _roomDetailUI that the picker's template filled in.
  manager->_roomSelectUI->_roomDetailUI->_popup = manager->_popup;
}

// The cell templates are registered along with the canvas because cells are cloned while it runs.
// ReservationCalendarUI looks up ReservationCell::kTemplate for a new cell and shows none for that
// reservation if the lookup gives null.
void ReservationUIManager::RegisterTemplates() {
  Engine::Blueprints::Register(kTemplate, &BuildTemplate);
  Engine::Blueprints::Register(ReservationModuleCell::kTemplate, &ReservationModuleCell::BuildTemplate);
  Engine::Blueprints::Register(ReservationMeetionRoomBtn::kTemplate, &ReservationMeetionRoomBtn::BuildTemplate);
  Engine::Blueprints::Register(ReservationRoomIcon::kTemplate, &ReservationRoomIcon::BuildTemplate);
  Engine::Blueprints::Register(ReservationCell::kTemplate, &ReservationCell::BuildTemplate);
  ZurIduzReservationInfo::Register();
}

}  // namespace Plimora
