/*
 * Turns the friend data into sorted, paged cells and keeps the select-all toggle and the invite
 * button in step with them. OnPageInit filters the entries, and the ListUpdate that takes them
 * builds the cells, sorts them and hands them to the pager. Each cell's toggle reports back
 * through selectAction to CheckSelectAll, which recounts selectCount. Update reads that count
 * every frame to show or hide the invite button, so the button lags a selection until the next
 * Update.
 */
#include "plimora/social/GuestView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Utility.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/GuestCell.h"
#include "plimora/social/GuestListUI.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberManagerUI.h"

namespace Plimora {

GuestView::GuestView(const GuestView& other)
    : Engine::Behaviour(other),
      _listUI(other._listUI),
      _inviteBtn(other._inviteBtn),
      _allSelectToggle(other._allSelectToggle),
      missionInteraction(other.missionInteraction),
      pages(other.pages) {}

void GuestView::Awake() {
  Engine::Ref<GuestView> self(this);
  if (_allSelectToggle)
    _allSelectToggle->onValueChanged.AddListener([self](bool isOn) {
      if (self) self->OnChangedAllSelectToggle(isOn);
    });
  pages.Bind([self](int page) {
    if (self) self->ListUpdate(page);
  });
}

void GuestView::Init(MemberManagerUI* owner, const std::vector<FriendData>& friendData) {
  _owner = owner;
  UpdateGuest(friendData);
  ActiveInviteButton(false);
  if (_allSelectToggle) _allSelectToggle->SetIsOn(false);
}

void GuestView::UpdateGuest(const std::vector<FriendData>& friendData) {
  if (_listUI) _listUI->ClearList();
  OnPageInit(friendData);
}

void GuestView::ResetGuestView() {
  if (_listUI) _listUI->ClearList();
  isGuestCells.clear();
  _guestData.clear();
}

void GuestView::OnPageInit(const std::vector<FriendData>& guests) {
  const std::string me = std::to_string(Network::MiboNetworkManager::Instance().GetUserData().userSeqNo());
  _guestData.clear();
  for (const FriendData& entry : guests)
    if (entry.userSeqNo != me && entry.userFriendStatusCode != MemberManager::FRIEND_SEND_CODE) _guestData.push_back(entry);
  const auto friends = std::count_if(_guestData.begin(), _guestData.end(), [](const FriendData& entry) {
    return entry.userFriendStatusCode == MemberManager::FRIEND_NORMAL_CODE;
  });
  // It takes five confirmed friends: four friends and two pending requests list six cells but ask
  // for nothing.
  if (friends > 4 && missionInteraction) missionInteraction->RequestMissionState();
  ListUpdate(_guestData);
}

// One sort after the fill gives the order a sort after every cell would.
void GuestView::ListUpdate(const std::vector<FriendData>& guests) {
  // The old cells are only hidden and forgotten here; destroying them is left to ClearList, which
  // UpdateGuest calls first.
  for (const Engine::Ref<GuestCell>& cell : isGuestCells)
    if (cell) cell->gameObject()->SetActive(false);
  isGuestCells.clear();
  for (const FriendData& entry : guests) CreateGuestCell(entry);
  OnSortGuestCells();
  std::vector<Engine::RectTransform*> rects;
  // Collected after the sort, so that the pages are cut in name order.
  for (const Engine::Ref<GuestCell>& cell : isGuestCells) rects.push_back(cell->RTransform());
  pages.Count(_listUI ? _listUI->CellParent() : nullptr, rects);
  ListUpdate(0);
}

void GuestView::CreateGuestCell(const FriendData& data) {
  GuestCell* cell = _listUI ? _listUI->CreateCell(data) : nullptr;
  if (!cell) return;
  isGuestCells.emplace_back(cell);
  Engine::Ref<GuestView> self(this);
  // Set after CreateCell has run Init, so the deselection inside Init does not trigger a recount
  // for a half-made cell.
  cell->selectAction = [self] {
    if (self) self->CheckSelectAll();
  };
}

void GuestView::OnSortGuestCells() {
  isGuestCells = Utility::OrderByAlphaNumeric(isGuestCells, [](const Engine::Ref<GuestCell>& cell) { return cell->NameText(); });
  for (std::size_t i = 0; i < isGuestCells.size(); ++i) isGuestCells[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

void GuestView::ListUpdate(int pageNo) {
  // With two pages only 0 and 1 pass; with no pages even the call for page 0 does nothing.
  if (pageNo < 0 || pageNo >= pages.maxPage) return;
  pages.Show(_listUI ? _listUI->CellParent() : nullptr, pageNo);
}

void GuestView::ActiveInviteButton(bool active) {
  if (_inviteBtn && _inviteBtn->gameObject()->activeSelf() != active) _inviteBtn->gameObject()->SetActive(active);
}

void GuestView::OnClickInviteBtn() {
  // Walks a copy, so that the loop stays valid if an invitation changes isGuestCells. Each
  // selected cell checks the town and asks on its own.
  for (const Engine::Ref<GuestCell>& cell : std::vector(isGuestCells))
    if (cell && cell->IsSelect()) cell->InviteToTown();
}

int GuestView::SelectableCount() const {
  return static_cast<int>(std::count_if(isGuestCells.begin(), isGuestCells.end(), [](const Engine::Ref<GuestCell>& cell) {
    return cell && cell->_selectToggle && cell->_selectToggle->gameObject()->activeSelf();
  }));
}

// A request the user sent has no selection: "every cell" means every cell that can be selected, or
// select-all could never be turned off again while such a request is listed.
void GuestView::OnChangedAllSelectToggle(bool isOn) {
  // Turning the toggle off clears the cells only if all of them were selected: with 3 of 3 it
  // clears, with 2 of 3 the two stay. The test runs once at the top, because each UnSelect below
  // already lowers selectCount.
  if (!isOn && selectCount != SelectableCount()) return;
  for (const Engine::Ref<GuestCell>& cell : isGuestCells) {
    if (!cell) continue;
    if (isOn) cell->Select();
    else cell->UnSelect();
  }
}

void GuestView::CheckSelectAll() {
  selectCount = static_cast<int>(std::count_if(isGuestCells.begin(), isGuestCells.end(),
                                               [](const Engine::Ref<GuestCell>& cell) { return cell && cell->IsSelect(); }));
  const int selectable = SelectableCount();
  // Set without notifying, as the toggle here follows the cells and must not drive them in turn.
  // The check above zero keeps an empty list, where 0 equals 0, from showing as fully selected.
  if (_allSelectToggle) _allSelectToggle->SetIsOnWithoutNotify(selectable > 0 && selectCount == selectable);
}

void GuestView::OnEnable() {
  ListUpdate(0);
  if (!missionInteraction) missionInteraction = GetComponent<MissionInteraction>();
}

void GuestView::OnDisable() {
  if (_allSelectToggle) _allSelectToggle->SetIsOn(false);
  if (_listUI) _listUI->ResetUI();
}

// False when the place allows no invitation at all, which ends this frame's rules.
bool GuestView::UpdateInviteButton() {
  if (MiboLobbyManager* lobby = MiboLobbyManager::GetInstance()) {
    if (_inviteBtn) _inviteBtn->SetInteractable(lobby->IsDownloadCompleted());
    // In the lobby an unfinished download turns the button off but does not end the frame's rules.
    return true;
  }
  SessionManager* sessions = SessionManager::GetInstance();
  const bool guest = sessions && sessions->Mode() == SessionManager::SessionMode::Guest;
  const bool home = SceneChangeManager::Instance()->CurrentSceneName() == "MiboHome";
  const bool allowed = !(home || guest || ZurIduzCanvas::Instance());
  if (_inviteBtn) _inviteBtn->SetInteractable(allowed);
  return allowed;
}

void GuestView::Update() {
  ActiveInviteButton(selectCount > 0);
  if (!UpdateInviteButton()) return;
  // Select-all turned on with no selectable cell changes no cell, so no recount happens; this
  // turns it off again.
  if (selectCount == 0 && _allSelectToggle && _allSelectToggle->isOn()) _allSelectToggle->SetIsOn(false);
}

}  // namespace Plimora
