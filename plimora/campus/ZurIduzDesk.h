// ZurIduzDesk: one office desk of a campus workspace: its place (desk, floor and module index, set in
// the scene), its occupant from the workspace's seat list, its name plate with the pop-up name tag,
// its chair, and the desk-side controls: the memo button, the seat-change button and the
// team-calendar model on a team leader's desk. While the player stands at the
// chair the campus HUD's desk bar serves the desk. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/social/MemberData.h"

namespace Plimora {

class BenchInteraction;
class ChangeSeatBtn;
class OrgMemoBtn;
class ZurIduzCalendarBtn;
class ZurIduzDeskUI;
class ZurIduzWorkSpace;

struct ZurIduzDeskInfo {
  std::int32_t DeskIdx = -1;
  std::int32_t FloorIdx = -1;
  std::int32_t ModuleIdx = -1;
};

class ZurIduzDesk : public Engine::Behaviour {
 public:
  static constexpr const char* kChairName = "Chair";

  // ---- set in the scene ----
  ZurIduzDeskInfo _info;
  Engine::Ref<ZurIduzDeskUI> _infoUI;
  Engine::Ref<BenchInteraction> _interaction;
  Engine::Ref<ZurIduzCalendarBtn> _calendarBtn;
  Engine::Ref<Plimora::ChangeSeatBtn> _changeSeatBtn;

  // Shown while the player is at an occupied desk's chair.
  Engine::Ref<OrgMemoBtn> _memoBtn;

  ZurIduzDesk() = default;
  // A copy has no occupant and no listeners of its own yet.
  ZurIduzDesk(const ZurIduzDesk& other)
      : Engine::Behaviour(other),
        _info(other._info),
        _infoUI(other._infoUI),
        _interaction(other._interaction),
        _calendarBtn(other._calendarBtn),
        _changeSeatBtn(other._changeSeatBtn),
        _memoBtn(other._memoBtn) {}

  std::int32_t IDX() const { return _info.DeskIdx; }
  std::int32_t FloorIDX() const { return _info.FloorIdx; }
  std::int32_t ModuleIDX() const { return _info.ModuleIdx; }
  const std::optional<Network::SeatEmployeeinfo>& UserInfo() const { return _userInfo; }
  ZurIduzDesk* GetDeskUserInfo() { return this; }
  ZurIduzDeskUI* DeskInfoUI() const;
  ZurIduzCalendarBtn* CalendarBtn() const;
  OrgMemoBtn* MemoBtn() const;
  Plimora::ChangeSeatBtn* ChangeSeatBtn() const;
  // Out of line: the workspace type is only declared here.
  ZurIduzWorkSpace* Owner() const;
  // Occupied by the signed-in user, by user number: a namesake's desk is not the own one.
  bool IsOwnDesk() const;
  // The occupant as a member record, for the memo panel's receivers.
  std::optional<MemberData> OccupantMember() const;

  void Init(const Network::SeatEmployeeinfo& data, ZurIduzWorkSpace* owner);
  // Binds occupant and owner and refills the plate only.
  void Refresh(const Network::SeatEmployeeinfo& data, ZurIduzWorkSpace* owner);
  void Clear();

  // At the own desk the received work memos' list, at a colleague's the memo writer to them.
  void OnClickDeskMemoBtn();
  void ShowInteractionBtns();
  void HideInteractionBtns();
  void ShowMemoBtn();
  void HideMemoBtn();

  void Awake() override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  void ShowOwnMemoList();
  void WriteMemoToOccupant();
  std::vector<MemberData> MemoSendersAtOwnerDesks() const;
  void UnhookMemoBtn();

  std::optional<Network::SeatEmployeeinfo> _userInfo;
  Engine::Ref<ZurIduzWorkSpace> _owner;
  Engine::EventHandle _showMemoHook = 0;
  Engine::EventHandle _hideMemoHook = 0;
};

}  // namespace Plimora
