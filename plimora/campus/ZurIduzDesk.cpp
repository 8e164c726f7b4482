/*
 * Binds an office desk to its occupant and routes what happens at its chair to the desk's
 * controls. Init takes a seat record: Refresh stores it and fills the name plate, then the
 * calendar model and the memo button's chair hooks are set to match; Clear takes the occupant,
 * model and hooks away again. Awake separately connects the chair to the seat-change button and
 * the HUD's desk bar, which work at an empty desk too. A click on the memo button comes back
 * through OnClickDeskMemoBtn, which picks the own memo list or the writer.
 */
#include "plimora/campus/ZurIduzDesk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "plimora/campus/ChangeSeatBtn.h"
#include "plimora/campus/OrgMemoBtn.h"
#include "plimora/campus/OrganizationCode.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/OrgMemoListUI.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/campus/ZurIduzCalendarBtn.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/campus/ZurIduzDeskBtns.h"
#include "plimora/campus/ZurIduzDeskUI.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduzWorkSpace.h"
#include "plimora/social/MemoUI.h"
#include "plimora/world/BenchInteraction.h"

namespace Plimora {
namespace {

// Null while no button group exists, so callers test the result.
ZurIduzDeskBtns* HudDeskBar() {
  ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance();
  return group ? group->DeskBtn() : nullptr;
}

}  // namespace

ZurIduzWorkSpace* ZurIduzDesk::Owner() const { return _owner.get(); }
ZurIduzDeskUI* ZurIduzDesk::DeskInfoUI() const { return _infoUI.get(); }
ZurIduzCalendarBtn* ZurIduzDesk::CalendarBtn() const { return _calendarBtn.get(); }
Plimora::ChangeSeatBtn* ZurIduzDesk::ChangeSeatBtn() const { return _changeSeatBtn.get(); }
OrgMemoBtn* ZurIduzDesk::MemoBtn() const { return _memoBtn.get(); }

void ZurIduzDesk::ShowMemoBtn() {
  if (_memoBtn) _memoBtn->Show();
}

void ZurIduzDesk::HideMemoBtn() {
  if (_memoBtn) _memoBtn->Hide();
}

bool ZurIduzDesk::IsOwnDesk() const {
  const std::optional<Network::UserOrganizationInfo>& mine = OrganizationManager::Instance()->MyInfo();
  // The own number must not be empty: two records without a number would otherwise compare equal,
  // and a stranger's desk would count as the own one.
  return _userInfo && mine && !mine->userSeqNo.empty() && _userInfo->userInformation.userSeqNo == mine->userSeqNo;
}

// Empty for a desk without an occupant. The callers below dereference the result directly, so they
// must have checked the occupant first.
std::optional<MemberData> ZurIduzDesk::OccupantMember() const {
  if (!_userInfo) return std::nullopt;
  const Network::OrgUserInfo& user = _userInfo->userInformation;
  MemberData member;
  member.userSeqNo = user.userSeqNo;
  member.phoneNo = user.userPhoneNo;
  member.nickname = user.userNickname;
  member.profileImageFilePath = user.userProfileImageFilePath;
  return member;
}

// The chair's hooks made here stay for the desk's whole life.
void ZurIduzDesk::Awake() {
  // The plate is hidden just for a desk without an occupant, so an Init that ran before Awake
  // keeps its filled plate.
  if (!_userInfo && _infoUI) _infoUI->gameObject()->SetActive(false);
  if (_changeSeatBtn) _changeSeatBtn->Init(this);
  if (!_interaction) return;
  // The listeners capture Refs and test them on each event instead of holding bare pointers to the
  // button and the desk.
  const Engine::Ref<Plimora::ChangeSeatBtn> seatBtn = _changeSeatBtn;
  const Engine::Ref<ZurIduzDesk> self(this);
  _interaction->StartInteractionEvent.AddListener([seatBtn] {
    if (seatBtn) seatBtn->ShowBtn();
  });
  _interaction->FnishInteractionEvent.AddListener([seatBtn] {
    if (seatBtn) seatBtn->HideBtn();
  });
  _interaction->StartInteractionEvent.AddListener([self] {
    if (self) self->ShowInteractionBtns();
  });
  _interaction->FnishInteractionEvent.AddListener([self] {
    if (self) self->HideInteractionBtns();
  });
}

void ZurIduzDesk::Init(const Network::SeatEmployeeinfo& data, ZurIduzWorkSpace* owner) {
  Refresh(data, owner);
  if (_calendarBtn) {
    // The other branch matters when a seat passes from a leader to someone else: the earlier model
    // has to go.
    if (data.teamInformation.organizationTeamRoleCode == OrganizationCode::TEAM_LEADER_CODE)
      _calendarBtn->ShowModel(data.teamInformation.organizationTeamCode);
    else
      _calendarBtn->HideModel();
  }
  // Init can run again for a desk that is already filled. Without this step each run would add
  // another pair of listeners, while the two handles remember just the latest pair and Clear could
  // no longer remove the rest.
  UnhookMemoBtn();
  if (!_interaction) return;
  const Engine::Ref<ZurIduzDesk> self(this);
  _showMemoHook = _interaction->StartInteractionEvent.AddListener([self] {
    if (self) self->ShowMemoBtn();
  });
  _hideMemoHook = _interaction->FnishInteractionEvent.AddListener([self] {
    if (self) self->HideMemoBtn();
  });
}

// Owner and occupant are stored even for a desk without a plate. The plate is filled before it is
// activated, so it does not appear with the previous occupant's name.
void ZurIduzDesk::Refresh(const Network::SeatEmployeeinfo& data, ZurIduzWorkSpace* owner) {
  _owner = owner;
  _userInfo = data;
  if (!_infoUI) return;
  _infoUI->Init(data);
  _infoUI->gameObject()->SetActive(true);
}

// An emptied desk leads no team: its calendar model goes with the occupant.
void ZurIduzDesk::Clear() {
  // The owner and the hooks from Awake stay, so the chair of an emptied desk still offers the seat
  // change.
  UnhookMemoBtn();
  _userInfo.reset();
  if (_infoUI) _infoUI->gameObject()->SetActive(false);
  if (_calendarBtn) _calendarBtn->HideModel();
}

// A handle of zero stands for no hook, which makes a second call, or a call before the first Init,
// do nothing.
void ZurIduzDesk::UnhookMemoBtn() {
  if (!_interaction) return;
  if (_showMemoHook) _interaction->StartInteractionEvent.RemoveListener(_showMemoHook);
  if (_hideMemoHook) _interaction->FnishInteractionEvent.RemoveListener(_hideMemoHook);
  _showMemoHook = _hideMemoHook = 0;
}

void ZurIduzDesk::ShowInteractionBtns() {
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->ShowDeskBtn(this);
}

void ZurIduzDesk::HideInteractionBtns() {
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->HideDeskBtn();
}

void ZurIduzDesk::OnClickDeskMemoBtn() {
  // Both helpers below use the canvas and the occupant without testing them, so this check has to
  // come first.
  if (!_userInfo || !ZurIduzCanvas::Instance()) return;
  if (IsOwnDesk())
    ShowOwnMemoList();
  else
    WriteMemoToOccupant();
}

void ZurIduzDesk::ShowOwnMemoList() {
  ZurIduzCanvas* canvas = ZurIduzCanvas::Instance();
  // The panel is given its possible receivers here, while the list is what this method shows.
  if (MemoUI* memo = canvas->OrgMemoUI()) memo->Init(MemoSendersAtOwnerDesks(), WorkMemoManager::Instance(), nullptr);
  // The list shows what it hid again when it closes: a hidden calendar model stays out of it.
  std::vector<Engine::GameObject*> hidden;
  if (_calendarBtn && _calendarBtn->IsShown()) hidden.push_back(_calendarBtn->gameObject());
  if (ZurIduzDeskBtns* bar = HudDeskBar()) hidden.push_back(bar->gameObject());
  if (OrgMemoListUI* list = canvas->OrgMemoList()) list->Show(this, hidden);
}

void ZurIduzDesk::WriteMemoToOccupant() {
  MemoUI* memo = ZurIduzCanvas::Instance()->OrgMemoUI();
  if (!memo) return;
  ZurIduzDeskBtns* bar = HudDeskBar();
  memo->Init(std::vector<MemberData>{*OccupantMember()}, WorkMemoManager::Instance(), bar ? bar->gameObject() : nullptr);
  memo->ShowReply(_userInfo->userInformation.userNickname, true);
}

// Senders of received memos who sit in the same workspace, each once, in the memos' order.
std::vector<MemberData> ZurIduzDesk::MemoSendersAtOwnerDesks() const {
  std::vector<MemberData> senders;
  ZurIduzWorkSpace* owner = Owner();
  // Without a workspace there are no desks to match, so no sender is offered.
  if (!owner) return senders;
  for (const Network::WorkMemoInfo& memo : WorkMemoManager::Instance()->ReceivedMemoList()) {
    for (const Engine::Ref<ZurIduzDesk>& desk : owner->_desks) {
      if (!desk || !desk->UserInfo() || desk->UserInfo()->userInformation.userSeqNo != memo.workMemoSendUserSeqNo)
        continue;
      // With received memos from 1002, 1003 and 1002 again, and just 1002 seated here, the first
      // memo adds 1002, the second finds no desk, and the third finds 1002 already listed.
      const bool listed = std::any_of(senders.begin(), senders.end(), [&](const MemberData& m) {
        return m.userSeqNo == memo.workMemoSendUserSeqNo;
      });
      if (!listed) senders.push_back(*desk->OccupantMember());
    }
  }
  return senders;
}

}  // namespace Plimora
