// GuestView: the friends tab of the member screen: the friends and the requests the user sent, in
// name order and paged; friends can be selected (one by one or all) and invited into the own town,
// visited or deleted. The invite button follows the place: off at home, as a guest and on the
// campus, and in the lobby until the download is in. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/social/FriendData.h"
#include "plimora/social/GuestCell.h"
#include "plimora/social/GuestListUI.h"
#include "plimora/social/MemberPages.h"

namespace Plimora {

class MemberManagerUI;

class GuestView : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<GuestListUI> _listUI;
  Engine::Ref<Engine::Button> _inviteBtn;
  Engine::Ref<Engine::Toggle> _allSelectToggle;
  Engine::Ref<MissionInteraction> missionInteraction;
  MemberPages pages;

  GuestView() = default;
  GuestView(const GuestView& other);

  void Init(MemberManagerUI* owner, const std::vector<FriendData>& friendData);
  void UpdateGuest(const std::vector<FriendData>& friendData);
  void ResetGuestView();
  void OnPageInit(const std::vector<FriendData>& guests);
  void ListUpdate(const std::vector<FriendData>& guests);
  void ListUpdate(int pageNo);
  void ActiveInviteButton(bool active);
  void OnClickInviteBtn();
  void OnChangedAllSelectToggle(bool isOn);
  void CheckSelectAll();

  const std::vector<Engine::Ref<GuestCell>>& Cells() const { return isGuestCells; }
  const std::vector<FriendData>& Shown() const { return _guestData; }
  int SelectCount() const { return selectCount; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void CreateGuestCell(const FriendData& data);
  void OnSortGuestCells();
  bool UpdateInviteButton();
  int SelectableCount() const;

  Engine::Ref<MemberManagerUI> _owner;
  int selectCount = 0;
  std::vector<FriendData> _guestData;
  std::vector<Engine::Ref<GuestCell>> isGuestCells;
};

}  // namespace Plimora
