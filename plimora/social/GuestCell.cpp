/*
 * Fills and redraws one friend's cell and runs the actions started from it. Init stores the
 * friend's data and ends in UpdateGuestCell, which first puts the cell back to its plain look and
 * then adds the marker of a pending request or of a friend who is present. Session joins and
 * leaves and changes in the chat's users lead back to that same redraw, with shownPresent_
 * recording what was last drawn. Requests, popups and downloads finish later, so their callbacks
 * hold references that are tested before use.
 */
#include "plimora/social/GuestCell.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/RectTransform.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionRunner.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/social/MemberPopups.h"
#include "plimora/social/VisitTownButton.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

using GuestMode = SessionManager::SessionMode;

GuestMode GuestCellMode() {
  SessionManager* sessions = SessionManager::GetInstance();
  return sessions ? sessions->Mode() : GuestMode::Single;
}

// Text that does not start with a number, or whose number does not fit, gives 0, because
// from_chars then leaves the variable as it was; "12ab" gives 12.
std::int32_t GuestCellNumber(const std::string& text) {
  std::int32_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// An ask with a cancel button; confirm runs the action.
void AskGuestCell(const std::string& content, UI::UIAction confirm) {
  using namespace UI;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(content) |
                                showCancelButton() | addConfirmButtonClicked(std::move(confirm));
  if (popup) popup->Show();
}

}  // namespace

// Copies only what the template sets. Friend data, listeners, selectAction and the chat
// subscription start empty, so a clone does not hold a chat handle that belongs to its source.
GuestCell::GuestCell(const GuestCell& other)
    : Engine::Behaviour(other),
      _invitedColor(other._invitedColor),
      _backGround(other._backGround),
      _icon(other._icon),
      _nameText(other._nameText),
      _phoneNumText(other._phoneNumText),
      _stateObj(other._stateObj),
      _invitingObj(other._invitingObj),
      _selectToggle(other._selectToggle),
      _visitTown(other._visitTown) {}

std::string GuestCell::MaskedPhoneNo(const std::optional<std::string>& aesText) {
  if (!aesText || aesText->empty()) return {};
  Engine::Result<std::string> clear =
      Network::StringUtility::AesDecrypt(*aesText, Network::StringUtility::DEFAULT_AES_KEY());
  return clear ? Utility::ConvertToPhoneNumHideFormat(*clear) : std::string();
}

Engine::RectTransform* GuestCell::RTransform() const { return GetComponent<Engine::RectTransform>(); }

void GuestCell::Awake() {
  // The handlers are registered with the bare this pointer, so OnDestroy has to take them back
  // before the object goes.
  SessionRunner::AddUserJoinHandler(this);
  SessionRunner::AddUserLeftHandler(this);
  registered_ = true;
  if (ChatManager* chat = ChatManager::GetInstance()) {
    chat_ = chat;
    Engine::Ref<GuestCell> self(this);
    chatHandle_ = chat->OnChatChannelUserChanged.Add([self](const std::vector<UserInfo>&) {
      if (self) self->OnChatUsersChanged();
    });
  }
}

void GuestCell::OnDestroy() {
  if (chat_) chat_->OnChatChannelUserChanged.Remove(chatHandle_);
  if (!registered_) return;
  SessionRunner::RemoveUserJoinHandler(this);
  SessionRunner::RemoveUserLeftHandler(this);
}

// A friend's phone joins and leaves the session and its chat on separate connections, in either
// order: the marker follows the chat's record, so a change there is checked as a join or leave is.
void GuestCell::OnChatUsersChanged() {
  // The comparison keeps chat changes about other users from redrawing the cell, since a redraw
  // also clears the user's selection.
  if (FriendPresent() != shownPresent_) UpdateGuestCell();
}

bool GuestCell::FriendPresent() const {
  // Presence counts only while the user hosts and no campus canvas exists; otherwise a friend
  // found in the chat is not marked.
  if (GuestCellMode() != GuestMode::Host || ZurIduzCanvas::Instance()) return false;
  ChatManager* chat = ChatManager::GetInstance();
  return chat && chat->GetChatUserInfo(GuestCellNumber(_userSeqNo));
}

void GuestCell::Start() {
  Engine::Ref<GuestCell> self(this);
  if (_friendata.profileImageFilePath && !_friendata.profileImageFilePath->empty())
    Network::NetworkManager::Instance()->StartDownLoadProfileImg(*_friendata.profileImageFilePath, [self](auto img) {
      if (self) self->SetProfileImg(std::move(img));
    });
  OnClickInviteBtn.Add([self] {
    if (self) self->InviteToTown();
  });
}

void GuestCell::Init(const FriendData& data) {
  _friendata = data;
  _userSeqNo = data.userSeqNo.value_or("");
  // The name is escaped for display only; NameText returns it as it came, for sorting and for the
  // popups.
  if (_nameText) _nameText->SetText(Engine::RichTextMarkup::Escape(data.nickname.value_or("")));
  if (_phoneNumText) _phoneNumText->SetText(Engine::RichTextMarkup::Escape(MaskedPhoneNo(data.phoneNo)));
  if (_visitTown) {
    using Network::PlimoraDataBaseExtension;
    _visitTown->Set(GuestCellNumber(_userSeqNo), PlimoraDataBaseExtension::StringToBool(data.userTownOpenYn, false),
                    PlimoraDataBaseExtension::StringToBool(data.userTownEditYn, false));
    MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
    AssetDownloadUI* download = lobby ? lobby->AssetDownloadUI() : nullptr;
    if (download && _visitTown->button) {
      // Turned off before the callback is handed over: if the callback ran at once, the opposite
      // order would leave the button off for good.
      _visitTown->button->SetInteractable(false);
      Engine::Ref<VisitTownButton> visit = _visitTown;
      download->InvokeOrAddOnDownloadCompleted([visit] {
        if (visit && visit->button) visit->button->SetInteractable(true);
      });
    }
  }
  if (_selectToggle) {
    Engine::Ref<GuestCell> self(this);
    // Calling Init again must not stack a second listener. The listener looks up selectAction when
    // the toggle changes, so the owner can set it after Init.
    _selectToggle->onValueChanged.RemoveAllListeners();
    _selectToggle->onValueChanged.AddListener([self](bool) {
      if (self && self->selectAction) self->selectAction();
    });
  }
  UpdateGuestCell();
}

void GuestCell::UpdateGuestCell() {
  UnSelect();
  if (_backGround) _backGround->SetEnabled(false);
  if (_selectToggle) _selectToggle->gameObject()->SetActive(true);
  if (_stateObj) _stateObj->SetActive(false);
  // Cleared before the early returns, so that a colouring still waiting from an earlier redraw
  // finds the flag down and stops.
  shownPresent_ = false;
  const GuestMode mode = GuestCellMode();
  if (mode == GuestMode::Guest || ZurIduzCanvas::Instance()) return;
  const bool requested = _friendata.userFriendStatusCode == MemberManager::FRIEND_INVITED_CODE;
  if (_invitingObj) _invitingObj->SetActive(requested);
  if (requested) {
    if (_visitTown) _visitTown->gameObject()->SetActive(false);
    if (_selectToggle) _selectToggle->gameObject()->SetActive(false);
  }
  // Presence is drawn last and overrides a pending request: for a friend with both, the inviting
  // marker goes on and off again and the visit button ends up shown.
  if (!FriendPresent()) return;
  shownPresent_ = true;
  if (_stateObj) _stateObj->SetActive(true);
  if (_invitingObj) _invitingObj->SetActive(false);
  if (_visitTown) _visitTown->gameObject()->SetActive(true);
  if (_selectToggle) _selectToggle->gameObject()->SetActive(false);
  ColourWhenPresent().Forget();
}

// The sibling index is final only once the list has been sorted, a frame later. The friend may have
// left in that frame: the cell is coloured only while it still shows them present.
Engine::Task<> GuestCell::ColourWhenPresent() {
  Engine::Ref<GuestCell> self(this);
  co_await Engine::NextFrame();
  if (!self || !self->shownPresent_ || !self->_backGround || self->_invitedColor.empty()) co_return;
  const auto index = static_cast<std::size_t>(self->transform()->GetSiblingIndex());
  self->_backGround->SetEnabled(true);
  // The colours repeat down the list: with three colours, the cell at index 4 gets colour 1. The
  // empty check above also keeps this remainder from dividing by zero.
  self->_backGround->SetColor(self->_invitedColor[index % self->_invitedColor.size()]);
}

void GuestCell::Select() {
  // A hidden toggle is left alone, which keeps pending requests and friends already present out of
  // select-all.
  if (_selectToggle && _selectToggle->gameObject()->activeSelf()) _selectToggle->SetIsOn(true);
}

void GuestCell::UnSelect() {
  if (_selectToggle) _selectToggle->SetIsOn(false);
}

void GuestCell::OnUserJoin(const std::string& userSeqNo) {
  if (userSeqNo == _userSeqNo) UpdateGuestCell();
}

void GuestCell::OnUserLeft(const std::string& userSeqNo) {
  if (userSeqNo == _userSeqNo) UpdateGuestCell();
}

void GuestCell::SetProfileImg(std::shared_ptr<Engine::Texture2D> img) {
  if (_icon) _icon->SetTexture(std::move(img));
}

void GuestCell::InviteToTown() { RunInviteToTown().Forget(); }

Engine::Task<> GuestCell::RunInviteToTown() {
  Engine::Ref<GuestCell> self(this);
  Network::MiboNetworkManager& network = Network::MiboNetworkManager::Instance();
  const std::optional<Network::ResGetTown> town = co_await network.GetTown(std::nullopt);
  // The cell may have been destroyed during the request; that and a missing reply both end the
  // invitation silently.
  if (!self || !town) co_return;
  if (Network::PlimoraDataBaseExtension::ToBool(town->userTownOpenYn)) co_return self->PostInviteToTown();
  using namespace UI;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(kOpenTownAskText) |
                                setConfirmButtonText("네") | setCancelButtonText("아니요") | showCancelButton() |
                                addConfirmButtonClicked([self] { OpenTownAndInvite(self).Forget(); });
  if (popup) popup->Show();
}

// Static, with the reference taken by value, so that the coroutine keeps its own copy across the
// wait. Neither the popup's callback nor the cell has to outlive the request, and a town that did
// not open sends no invitation.
Engine::Task<> GuestCell::OpenTownAndInvite(Engine::Ref<GuestCell> self) {
  const bool opened = co_await Network::MiboNetworkManager::Instance().SetTownOpenClose(true);
  if (self && opened) self->PostInviteToTown();
}

void GuestCell::PostInviteToTown() {
  Network::NetworkManager::Instance()->InviteFriendIntoSpace(_userSeqNo);
  if (MemberManagerUI* screen = MemberManagerUI::Instance()) screen->OnClickCloseBtn();
}

void GuestCell::OnClickRemoveFriend() {
  // The id is copied so that a confirmed deletion still goes through when the cell is gone by
  // then.
  const std::string userSeqNo = _userSeqNo;
  AskGuestCell(MemberPopups::Named(kRemoveAskText, NameText()),
               [userSeqNo] { MemberManager::Instance()->DeleteFriend(userSeqNo); });
}

void GuestCell::OnVisitTown() {
  Engine::Ref<VisitTownButton> visit = _visitTown;
  AskGuestCell(MemberPopups::Named(kVisitAskText, NameText()), [visit] {
    if (MemberManagerUI* screen = MemberManagerUI::Instance()) screen->OnClickCloseBtn();
    if (visit) visit->Visit();
  });
}

}  // namespace Plimora
