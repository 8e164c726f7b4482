/*
 * Offers the actions of one desk as HUD buttons and passes each click on to that desk. Show stores
 * the desk and picks the buttons from its occupant, and Hide forgets it again. The bar does none
 * of the work itself: memo, seat change and calendar run through the desk or the desk's own button
 * components.
 */
#include "plimora/campus/ZurIduzDeskBtns.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/campus/ChangeSeatBtn.h"
#include "plimora/campus/OrganizationCode.h"
#include "plimora/campus/ZurIduzCalendarBtn.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

void ShowDeskBarButton(const Engine::Ref<Engine::Button>& button, bool show) {
  if (button) button->gameObject()->SetActive(show);
}

}  // namespace

ZurIduzDesk* ZurIduzDeskBtns::TargetDesk() const { return _targetDesk.get(); }

void ZurIduzDeskBtns::Show(ZurIduzDesk* targetDesk) {
  _targetDesk = targetDesk;
  // An empty desk has no record, so the leader test below must check this flag before it reads the
  // team role.
  const bool occupied = targetDesk && targetDesk->UserInfo();
  const bool leader =
      occupied && targetDesk->UserInfo()->teamInformation.organizationTeamRoleCode == OrganizationCode::TEAM_LEADER_CODE;
  ShowDeskBarButton(_memoBtn, occupied);
  // An empty desk is not the own one either, so it offers the seat change alone, while the own
  // desk offers just the memo button.
  ShowDeskBarButton(_seatChangeBtn, targetDesk && !targetDesk->IsOwnDesk());
  ShowDeskBarButton(_calendarBtn, leader);
  gameObject()->SetActive(true);
}

void ZurIduzDeskBtns::Hide() {
  // With no target left, the click handlers do nothing.
  _targetDesk = nullptr;
  gameObject()->SetActive(false);
}

void ZurIduzDeskBtns::OnClickMemoBtn() {
  if (_targetDesk) _targetDesk->OnClickDeskMemoBtn();
}

void ZurIduzDeskBtns::OnClicSeatChangeBtn() {
  if (_targetDesk && _targetDesk->ChangeSeatBtn()) _targetDesk->ChangeSeatBtn()->OnChangeSeatMenu();
}

void ZurIduzDeskBtns::OnClickCalenderBtn() {
  if (_targetDesk && _targetDesk->CalendarBtn()) _targetDesk->CalendarBtn()->OnClickWorkCalendarBtn();
}

ZurIduzDeskBtns* ZurIduzDeskBtns::BuildTemplate(Engine::Transform* row) {
  namespace Build = UI::UIBuild;
  // Three buttons of 180 take 540 of the 560 width. The layout is right-aligned, so when fewer are
  // shown they sit at the right end.
  Engine::RectTransform* rect = Build::Child("DeskBtns", row, {560, 120});
  auto* layout = rect->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->SetChildAlignment(Engine::TextAnchor::MiddleRight);
  auto* bar = rect->gameObject()->AddComponent<ZurIduzDeskBtns>();
  const Engine::Ref<ZurIduzDeskBtns> self(bar);
  // The three buttons differ just in name, caption and handler. The handler is a member pointer,
  // called through self.get() because the built-in operator works on a raw pointer.
  const auto button = [&](const char* name, const char* caption, void (ZurIduzDeskBtns::*handler)()) {
    Engine::Button* made = Build::MakeButton(name, rect, caption, {180, 120});
    made->onClick.AddPersistentListener([self, handler] {
      if (self) (self.get()->*handler)();
    });
    return made;
  };
  bar->_memoBtn = button("MemoBtn", "메모", &ZurIduzDeskBtns::OnClickMemoBtn);
  bar->_seatChangeBtn = button("SeatChangeBtn", "자리 변경", &ZurIduzDeskBtns::OnClicSeatChangeBtn);
  bar->_calendarBtn = button("CalendarBtn", "팀 일정", &ZurIduzDeskBtns::OnClickCalenderBtn);
  rect->gameObject()->SetActive(false);
  return bar;
}

}  // namespace Plimora
