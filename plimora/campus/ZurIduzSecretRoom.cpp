/*
 * Turns a slot record into what the room shows and offers, and keeps the thread's replies for
 * those inside. Init stores the record and UpdateRoom applies it, then loads the detail that
 * decides who may delete. Entering starts the reply path: FetchFirstPage learns the page count,
 * SetReplyList stores it, and GetAllReply collects the pages, sorts them and notifies the board
 * and listeners. A successful post or edit starts that path again, while rating and deleting only
 * report to their callbacks. Each coroutine tests its Ref after a wait before it touches the room.
 */
#include "plimora/campus/ZurIduzSecretRoom.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/PlaceLayout.h"
#include "engine/core/GameObject.h"
#include "plimora/backend/BoardType.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/campus/SecretRoomCanvas.h"
#include "plimora/campus/ZurIduzSecretLobby.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

using Network::BoardType;
using Network::MiboNetworkManager;
using Network::ThreadReplyDetail;

constexpr BoardType kBoard = BoardType::SercretRoomBoard;

void ShowRoomPart(Engine::GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

void RunIfGiven(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

ZurIduzSecretLobby* ZurIduzSecretRoom::Lobby() const { return ZurIduzSecretLobby::Current(); }

void ZurIduzSecretRoom::Init(Network::SecretRoomThread info) {
  // Any negative thread number is replaced by a default record, so no title or expiry of such a
  // record survives. The rest of the class recognises an empty room by the same test for a
  // negative number.
  _info = info.threadSeqNoInt() < 0 ? Network::SecretRoomThread() : std::move(info);
  UpdateRoom();
}

void ZurIduzSecretRoom::UpdateRoom() {
  ZurIduzSecretLobby* lobby = Lobby();
  if (_info.threadSeqNoInt() < 0) {
    if (_threadTitleText) _threadTitleText->SetText(kEmptySign);
    SetActiveEntrace(false);
    // A delete button offered for the previous thread would no longer have anything to delete. The
    // branch below hides the create button for the matching reason.
    if (lobby) lobby->HideRoomDeleteBtn();
    return;
  }
  if (_threadTitleText) _threadTitleText->SetText(_info.threadTitleName.value_or(""));
  SetActiveEntrace(true);
  if (lobby) lobby->HideRoomCreateBtn();
  // The sign and entrance are already updated at this point; the detail follows later and affects
  // only who is offered the delete button.
  FetchDetail(this, _info.threadSeqNoInt()).Forget();
}

Engine::Task<> ZurIduzSecretRoom::FetchDetail(Self self, int threadSeqNo) {
  std::optional<Network::ThreadDetail> detail =
      co_await MiboNetworkManager::Instance().GetThreadDetail(kBoard, threadSeqNo);
  // A failed fetch keeps what the room knew.
  if (self && detail) self->_threadDetail = std::move(detail);
}

void ZurIduzSecretRoom::SetActiveEntrace(bool value) {
  if (_entranceArea) _entranceArea->gameObject()->SetActive(value);
  // The barrier is always the opposite of the entrance, so a room cannot be enterable and blocked
  // through this call.
  ShowRoomPart(_block.get(), !value);
}

void ZurIduzSecretRoom::OnStartInteraction() {
  // An active interior means the player is already inside, where neither button is offered.
  if (_roomInSide && _roomInSide->activeSelf()) return;
  ZurIduzSecretLobby* lobby = Lobby();
  if (!lobby) return;
  if (_info.threadSeqNoInt() < 0) {
    // Only the room number is captured, and the canvas is looked up at the click, so the action
    // does not depend on this room still existing.
    lobby->ShowRoomCreateBtn([room = _roomNo] {
      if (SecretRoomCanvas* canvas = SecretRoomCanvas::Instance()) canvas->Open_SecretRoomCreate(room);
    });
    return;
  }
  const Network::UserData& user = MiboNetworkManager::Instance().GetUserData();
  // Who opened the room is the server's word; anybody else gets no button.
  if (!user.IsSignIn() || !_threadDetail || _threadDetail->registrationUserSeqNo != user.userSeqNo()) return;
  lobby->ShowRoomDeleteBtn([self = Self(this)] {
    if (self) self->ShowDeletePopUp();
  });
}

void ZurIduzSecretRoom::OnFinshInteraction() {
  if (ZurIduzSecretLobby* lobby = Lobby()) {
    lobby->HideRoomCreateBtn();
    lobby->HideRoomDeleteBtn();
  }
}

// The popup can stay open longer than the room exists, so the confirm action holds a Ref and does
// nothing once the room is gone.
void ZurIduzSecretRoom::ShowDeletePopUp() {
  (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kDeleteAsk) | UI::showCancelButton() |
   UI::addConfirmButtonClicked([self = Self(this)] {
     if (self) self->DeleteThread();
   }))
      ->Show();
}

void ZurIduzSecretRoom::DeleteThread() {
  ZurIduzSecretLobby* lobby = Lobby();
  if (!lobby) return;
  // The thread number is read when the player confirms, not when the popup opened. The button is
  // hidden at once, without waiting for the backend's answer.
  lobby->DeleteSecretRoomThread(_info.threadSeqNoInt(), _roomNo);
  lobby->HideRoomDeleteBtn();
}

void ZurIduzSecretRoom::OnEnterMoudle() {
  ZurIduzModule::OnEnterMoudle();
  ShowRoomPart(_roomInSide.get(), true);
  _disappearObj.Disappear();
  if (_board) _board->UpdateTitle();
  // Replies are loaded on each entry, so nothing has to be fetched for a room the player only
  // walks past.
  UpdateInfo();
  if (ZurIduzSecretLobby* lobby = Lobby()) {
    lobby->HideRoomCreateBtn();
    lobby->HideRoomDeleteBtn();
  }
}

void ZurIduzSecretRoom::OnExitMoudle() {
  ZurIduzModule::OnExitMoudle();
  ShowRoomPart(_roomInSide.get(), false);
  _disappearObj.Appear();
}

void ZurIduzSecretRoom::UpdateInfo() { FetchFirstPage(this).Forget(); }

Engine::Task<> ZurIduzSecretRoom::FetchFirstPage(Self self) {
  const int thread = self->_info.threadSeqNoInt();
  // Page 1 is requested mainly for its total page count; GetAllReply fetches that page again with
  // the others, so that one pass fills the full list.
  std::optional<Network::PostListInBoard<ThreadReplyDetail>> page =
      co_await MiboNetworkManager::Instance().GetThreadReplyListByPage(kBoard, thread, 1, kRepliesPerPage);
  if (!self) co_return;
  if (!page) {
    self->OnFailedUpdateReplyList();
    co_return;
  }
  self->SetReplyList(std::move(*page));
}

void ZurIduzSecretRoom::SetReplyList(Network::PostListInBoard<ThreadReplyDetail> page) {
  _totalPageCnt = page.totalPageCount;
  _threadReplyList = std::move(page);
  if (_board) _board->UpdateReplys();
  ClearReplies();
  if (_totalPageCnt == 0) {
    // No replies: the board and the panel show none, rather than the list before.
    if (_board) _board->UpdateReplys();
    OnChangeReplyList.Invoke();
    return;
  }
  GetAllReply(this).Forget();
}

// Unlike a failed detail fetch, a failed first page empties the list, and listeners are told so
// that they stop showing the old replies.
void ZurIduzSecretRoom::OnFailedUpdateReplyList() {
  _threadReplyList = {};
  ClearReplies();
  OnChangeReplyList.Invoke();
  if (_board) _board->UpdateReplys();
}

Engine::Task<> ZurIduzSecretRoom::GetAllReply(Self self) {
  self->ClearReplies();
  const int thread = self->_info.threadSeqNoInt();
  // The count is read once at the start. With nine replies at four a page there are three pages,
  // requested as 3, 2, 1; a page added meanwhile waits for the next UpdateInfo.
  for (int page = self->_totalPageCnt; page >= 1; --page) {
    std::optional<Network::PostListInBoard<ThreadReplyDetail>> replies =
        co_await MiboNetworkManager::Instance().GetThreadReplyListByPage(kBoard, thread, page, kRepliesPerPage);
    // The room can be destroyed during any of the waits, so this test belongs inside the loop and
    // not only after it.
    if (!self) co_return;
    if (!replies) continue;  // a failed page is skipped
    for (const ThreadReplyDetail& reply : replies->threadReplyList) self->AddReplyToList(reply);
  }
  // Sorting must come before the notifications, since the board and the listeners read the
  // finished order.
  self->SortReplies();
  if (self->_board) self->_board->UpdateReplys();
  self->OnChangeReplyList.Invoke();
}

// Both containers are emptied together, because the index holds positions in _allInfo and would
// otherwise point at entries that are gone.
void ZurIduzSecretRoom::ClearReplies() {
  _allInfo.clear();
  _replyIndex.clear();
}

// A reply seen again replaces its entry; the order comes from the sort that follows.
void ZurIduzSecretRoom::AddReplyToList(const ThreadReplyDetail& reply) {
  // The current size is the position a new reply will take. With five entries, unseen reply 12 is
  // stored at 5; if it turns up again on another page, the existing position 5 is returned and
  // that entry is overwritten.
  const auto [at, added] = _replyIndex.try_emplace(reply.replySeqNo, _allInfo.size());
  if (added)
    _allInfo.push_back(reply);
  else
    _allInfo[at->second] = reply;
}

void ZurIduzSecretRoom::SortReplies() {
  // Higher reply numbers come first, so 3, 7, 5 becomes 7, 5, 3.
  std::stable_sort(_allInfo.begin(), _allInfo.end(),
                   [](const ThreadReplyDetail& a, const ThreadReplyDetail& b) { return a.replySeqNo > b.replySeqNo; });
  // Sorting moves entries, so the positions are written anew; otherwise a repeated reply would
  // overwrite a different one.
  for (std::size_t i = 0; i < _allInfo.size(); ++i) _replyIndex[_allInfo[i].replySeqNo] = i;
}

const ThreadReplyDetail* ZurIduzSecretRoom::GetMostGoodReply() const {
  // The strict comparison below keeps the earlier entry on a tie: good counts 2, 5, 5 give the
  // second entry. The result points into _allInfo and is valid only until that list is next
  // changed.
  const ThreadReplyDetail* best = nullptr;
  for (const ThreadReplyDetail& reply : _allInfo)
    if (!best || reply.feedbackGoodCount > best->feedbackGoodCount) best = &reply;
  return best;
}

void ZurIduzSecretRoom::RegistReply(std::string replyContent, std::function<void()> onFail) {
  Post(this, std::move(replyContent), std::move(onFail)).Forget();
}

Engine::Task<> ZurIduzSecretRoom::Post(Self self, std::string text, std::function<void()> onFail) {
  const bool done =
      co_await MiboNetworkManager::Instance().CreateThreadReply(kBoard, self->_info.threadSeqNoInt(), std::move(text));
  // If the room is gone, onFail is not run either, even when the post was refused.
  if (!self) co_return;
  if (done)
    self->UpdateInfo();
  else
    RunIfGiven(onFail);
}

void ZurIduzSecretRoom::UpdateReply(int replySeqNo, std::string updatedContent) {
  Edit(this, replySeqNo, std::move(updatedContent)).Forget();
}

Engine::Task<> ZurIduzSecretRoom::Edit(Self self, int replySeqNo, std::string text) {
  const bool done = co_await MiboNetworkManager::Instance().UpdateThreadReply(kBoard, self->_info.threadSeqNoInt(),
                                                                              replySeqNo, std::move(text));
  // A refused edit has no callback: the list simply stays as it was.
  if (done && self) self->UpdateInfo();
}

void ZurIduzSecretRoom::SetThreadReplyFeedback(int replySeqNo, int code, std::function<void()> onSuccess,
                                               std::function<void()> onFail) {
  Feedback(this, replySeqNo, code, std::move(onSuccess), std::move(onFail)).Forget();
}

Engine::Task<> ZurIduzSecretRoom::Feedback(Self self, int replySeqNo, int code, std::function<void()> onSuccess,
                                           std::function<void()> onFail) {
  // Before the detail is known the slot's number names the same thread.
  const int thread = self->_threadDetail ? self->_threadDetail->threadSeqNo : self->_info.threadSeqNoInt();
  const bool done = co_await MiboNetworkManager::Instance().SetThreadReplyFeedback(kBoard, thread, replySeqNo,
                                                                                   std::to_string(code));
  if (!self) co_return;
  // Neither outcome refreshes the list, so a caller that wants the new counts must call UpdateInfo
  // itself, for example from onSuccess.
  RunIfGiven(done ? onSuccess : onFail);
}

void ZurIduzSecretRoom::DeleteReply(int replySeqNo, std::function<void()> onSuccess, std::function<void()> onFail) {
  Remove(this, replySeqNo, std::move(onSuccess), std::move(onFail)).Forget();
}

Engine::Task<> ZurIduzSecretRoom::Remove(Self self, int replySeqNo, std::function<void()> onSuccess,
                                         std::function<void()> onFail) {
  const bool done =
      co_await MiboNetworkManager::Instance().DeleteThreadReply(kBoard, self->_info.threadSeqNoInt(), replySeqNo);
  if (!self) co_return;
  // The deleted reply stays in _allInfo until the next fetch; removing it from view is left to the
  // callback.
  RunIfGiven(done ? onSuccess : onFail);
}

}  // namespace Plimora
