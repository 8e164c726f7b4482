/*
 * Runs a talk board popup: it loads the first page of replies into cells, sends new or edited
 * ones, and handles marking, deleting and reporting. A load finds the thread number, fetches the
 * page, drops replies already shown and adds cells for the rest, whose events lead back to the
 * click handlers here. Changes go to the server first and the cells follow its answer. Requests
 * can outlast the popup or a cell, so coroutines hold Refs and test them after waiting. When
 * disabled, the popup hands its replies to the scene's board.
 */
#include "plimora/social/PlimoraUITalkBoardPopup.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/social/BoardTextUpdateManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

using Page = Network::PostListInBoard<Network::ThreadReplyDetail>;

// None when the page cannot be had, also when its reply cannot be read.
Engine::Task<std::optional<Page>> FirstPage(Network::BoardType type, std::int32_t threadSeqNo) {
  try {
    // The request is awaited inside the try because a failure is thrown on resuming; handing the
    // task on would let it surface in the caller.
    auto request = Network::MiboNetworkManager::Instance().GetThreadReplyListByPage(
        type, threadSeqNo, 1, PlimoraUITalkBoardPopup::thread_Count);
    co_return co_await std::move(request);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("PlimoraUITalkBoardPopup: the replies are unreadable: ") + e.what());
  }
  co_return std::nullopt;
}

// False also when the request fails on the way.
Engine::Task<bool> TalkBoardAccepted(Engine::Task<bool> request, const char* what) {
  try {
    // Awaited here for the same reason, so a refusal and a thrown error both reach the caller as
    // false.
    co_return co_await std::move(request);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("PlimoraUITalkBoardPopup: ") + what + ": " + e.what());
  }
  co_return false;
}

// Does nothing when the manager gives no popup.
void ShowTalkBoardPopup(std::string_view text) {
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(std::string(text)))
    popup->Show();
}

}  // namespace

// Load is static and takes the Ref by value, so its coroutine frame keeps a handle that can be
// tested even after this popup is destroyed.
Engine::Task<> PlimoraUITalkBoardPopup::UpdateTalkList() { return Load(Engine::Ref<PlimoraUITalkBoardPopup>(this)); }

Engine::Task<> PlimoraUITalkBoardPopup::Load(Engine::Ref<PlimoraUITalkBoardPopup> self) {
  const Network::BoardType type = self->boardType;
  // The world's board knows the thread; without one that does (none in the scene, another
  // exhibition's, its lookup not back yet) the popup asks the room itself, again on each load until
  // the room names it.
  if (self->threadSeqNo == 0) {
    const BoardTextUpdateManager* board = BoardTextUpdateManager::Instance();
    if (board && board->boardType == type) self->threadSeqNo = board->ThreadSeqNo();
  }
  if (self->threadSeqNo == 0) {
    auto lookup = BoardTextUpdateManager::GetThreadSeqNo(type);
    const std::int32_t found = co_await std::move(lookup);
    // The popup may have been destroyed during the lookup. Nothing of it is touched before this
    // test, and the board type was copied beforehand.
    if (!self) co_return;
    self->threadSeqNo = found;
  }
  auto request = FirstPage(type, self->threadSeqNo);
  std::optional<Page> page = co_await std::move(request);
  if (!self) co_return;
  if (!page) {
    ShowTalkBoardPopup(StringDefine::COMMONPOPUP_TALK_FAILUPDATE);
    co_return;
  }
  // Merged when the page arrives, so loads that overlap add each reply once.
  self->AddCells(self->MergeList(page->threadReplyList));
}

// Compares by replySeqNo and keeps the page's order: with 5 and 4 shown, a page of 6, 5, 4 yields
// just 6. Replies already shown are skipped, not refreshed; that is the work of
// UpdateTalkInfoCell. Refs to destroyed cells match nothing.
std::vector<Network::ThreadReplyDetail> PlimoraUITalkBoardPopup::MergeList(
    const std::vector<Network::ThreadReplyDetail>& replies) const {
  std::vector<Network::ThreadReplyDetail> fresh;
  for (const Network::ThreadReplyDetail& reply : replies) {
    const bool shown = std::any_of(talkInfoList.begin(), talkInfoList.end(), [&](const Engine::Ref<TalkInfo>& cell) {
      return cell && cell->talkData.replySeqNo == reply.replySeqNo;
    });
    if (!shown) fresh.push_back(reply);
  }
  return fresh;
}

void PlimoraUITalkBoardPopup::AddCells(const std::vector<Network::ThreadReplyDetail>& replies) {
  if (!talkInfoBlueprint || !scrollRect || !scrollRect->content()) {
    Engine::Debug::LogError("PlimoraUITalkBoardPopup: the template has no cell or no list to put it in");
    return;
  }
  // The page comes newest first.
  for (auto reply = replies.rbegin(); reply != replies.rend(); ++reply) {
    Engine::GameObject* object = Engine::Instantiate(talkInfoBlueprint.get(), scrollRect->content(), false);
    object->SetActive(true);
    auto* cell = object->GetComponent<TalkInfo>();
    if (!cell) continue;
    cell->talkData = *reply;
    // The handlers capture a Ref instead of the bare pointer, so an event raised after the popup
    // is gone is ignored.
    Engine::Ref<PlimoraUITalkBoardPopup> self(this);
    cell->feedbackEvent.Add([self](TalkInfo* marked, FeedbackCode code) {
      if (self) self->FeedBackButtonClick(marked, code);
    });
    cell->editEvent.Add([self](TalkInfo* edited) {
      if (self) self->EditButtonClick(edited);
    });
    cell->deleteEvent.Add([self](TalkInfo* deleted) {
      if (self) self->DeleteButtonClick(deleted);
    });
    cell->fireEvent.Add([self](TalkInfo* reported) {
      if (self) self->FireButtonClick(reported);
    });
    // Drawn before the toggles listen, so that drawing marks raises nothing.
    cell->UpdateTalkInfo();
    cell->Init();
    talkInfoList.emplace_back(cell);
  }
}

void PlimoraUITalkBoardPopup::Awake() {
  UI::PlimoraUIPopupBase::Awake();
  talkInfoList.clear();
  Engine::Ref<PlimoraUITalkBoardPopup> self(this);
  if (sendButton)
    sendButton->onClick.AddListener([self] {
      if (self) self->SendButtonClick();
    });
  if (talkInputField) {
    talkInputField->onValueChanged.AddListener([self](const std::string& text) {
      if (self) self->CheckInputField(text);
    });
    // The listener hears only later changes, so the send button's first state is set by hand from
    // the text already there.
    CheckInputField(talkInputField->text());
  }
}

// Only the board of this popup's exhibition takes its replies.
void PlimoraUITalkBoardPopup::OnDisable() {
  UI::PlimoraUIPopupBase::OnDisable();
  BoardTextUpdateManager* board = BoardTextUpdateManager::Instance();
  if (!board || board->boardType != boardType) return;
  std::vector<Network::ThreadReplyDetail> replies;
  // Cells destroyed along with the popup are skipped. The list runs in the order the cells were
  // added, and an empty one is passed on too.
  for (const Engine::Ref<TalkInfo>& cell : talkInfoList)
    if (cell) replies.push_back(cell->talkData);
  board->UpdateText(replies);
}

// Only an empty text blocks sending; a single space counts as text.
void PlimoraUITalkBoardPopup::CheckInputField(const std::string& text) {
  if (sendButton) sendButton->SetInteractable(!text.empty());
}

// Sends the input either as an edit of the chosen reply or as a new one. The button is disabled
// first, so a second tap during the request does not send twice. On failure the text stays in the
// field, and an edit stays an edit, so the user can try again without retyping.
Engine::Task<> PlimoraUITalkBoardPopup::SendButtonClick() {
  Engine::Ref<PlimoraUITalkBoardPopup> self(this);
  if (sendButton) sendButton->SetInteractable(false);
  // Copied before the request, so typing while it runs does not change what is sent.
  const std::string text = talkInputField ? talkInputField->text() : std::string();
  // Both are needed: if the cell being edited has been destroyed, its Ref is empty and the text is
  // posted as a new reply.
  if (isEditting && editTalkInfo) {
    // A Ref of its own, because editTalkInfo can point to another cell by the time the answer
    // arrives.
    Engine::Ref<TalkInfo> edited = editTalkInfo;
    Network::MiboNetworkManager& client = Network::MiboNetworkManager::Instance();
    const bool updated = co_await TalkBoardAccepted(
        client.UpdateThreadReply(boardType, threadSeqNo, edited->talkData.replySeqNo, text), "the reply was not updated");
    if (!self) co_return;
    if (!updated) {
      ShowTalkBoardPopup(StringDefine::COMMONPOPUP_TALK_FAILEDITREPLY);
      co_return;
    }
    self->isEditting = false;
    if (self->talkInputField) self->talkInputField->SetText("");
    if (edited) co_await self->UpdateTalkInfoCell(edited.get());
    co_return;
  }
  const bool posted = co_await TalkBoardAccepted(
      Network::MiboNetworkManager::Instance().CreateThreadReply(boardType, threadSeqNo, text), "the reply was not posted");
  if (!self) co_return;
  if (!posted) {
    ShowTalkBoardPopup(StringDefine::COMMONPOPUP_TALK_FAILCREATE);
    co_return;
  }
  // The new reply is not added by hand. Reloading the first page brings it in with its server
  // data, together with replies others have posted meanwhile.
  co_await self->UpdateTalkList();
  if (!self) co_return;
  if (self->scrollRect && self->scrollRect->content()) self->scrollRect->content()->SetAnchoredPosition({0, 0});
  if (self->talkInputField) self->talkInputField->SetText("");
}

// The cell is read again whether or not the mark was accepted, so after a failed request it
// returns to what the server holds.
Engine::Task<> PlimoraUITalkBoardPopup::FeedBackButtonClick(TalkInfo* cell, FeedbackCode code) {
  Engine::Ref<PlimoraUITalkBoardPopup> self(this);
  Engine::Ref<TalkInfo> marked(cell);
  if (!cell) co_return;
  try {
    co_await Network::MiboNetworkManager::Instance().SetThreadReplyFeedback(boardType, threadSeqNo,
                                                                            cell->talkData.replySeqNo, ToText(code));
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("PlimoraUITalkBoardPopup: the mark was not sent: ") + e.what());
  }
  if (self && marked) co_await self->UpdateTalkInfoCell(marked.get());
}

// Fetches the first page again and redraws the cell from the reply with the same number. If the
// page fails or no longer holds that reply, the cell stays as it was, without a popup. No member
// is used after the wait, so only the cell's Ref needs testing.
Engine::Task<> PlimoraUITalkBoardPopup::UpdateTalkInfoCell(TalkInfo* cell) {
  Engine::Ref<TalkInfo> drawn(cell);
  auto request = FirstPage(boardType, threadSeqNo);
  std::optional<Page> page = co_await std::move(request);
  if (!page || !drawn) co_return;
  for (const Network::ThreadReplyDetail& reply : page->threadReplyList)
    if (reply.replySeqNo == drawn->talkData.replySeqNo) {
      drawn->talkData = reply;
      drawn->UpdateTalkInfo();
    }
}

// Only prepares the edit; nothing is sent until SendButtonClick sees isEditting. A reply without
// content opens as an empty text.
void PlimoraUITalkBoardPopup::EditButtonClick(TalkInfo* cell) {
  if (!cell) return;
  editTalkInfo = cell;
  isEditting = true;
  if (talkInputField) talkInputField->SetText(cell->talkData.replyDetailContent.value_or(""));
}

void PlimoraUITalkBoardPopup::DeleteButtonClick(TalkInfo* cell) {
  // The question can stay open while the popup or the cell disappears, so the confirm handler
  // holds Refs and acts only if both remain.
  Engine::Ref<PlimoraUITalkBoardPopup> self(this);
  Engine::Ref<TalkInfo> target(cell);
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() |
                    UI::setContent(std::string(StringDefine::COMMONPOPUP_TALK_REQUESTDELETECONFIRM)) |
                    UI::showCancelButton() | UI::addConfirmButtonClicked([self, target] {
                      if (self && target) self->DeleteThreadReply(target.get());
                    }))
    popup->Show();
}

// The cell goes only after the server has accepted the deletion, so a refused one leaves the list
// unchanged. The reply number is read before the wait, while the cell is known to exist.
Engine::Task<> PlimoraUITalkBoardPopup::DeleteThreadReply(TalkInfo* cell) {
  Engine::Ref<PlimoraUITalkBoardPopup> self(this);
  Engine::Ref<TalkInfo> target(cell);
  if (!cell) co_return;
  const bool deleted = co_await TalkBoardAccepted(
      Network::MiboNetworkManager::Instance().DeleteThreadReply(boardType, threadSeqNo, cell->talkData.replySeqNo),
      "the reply was not deleted");
  if (!self) co_return;
  if (!deleted) {
    ShowTalkBoardPopup(StringDefine::COMMONPOPUP_TALK_FAILDELETEREPLY);
    co_return;
  }
  if (target) self->DistroyInfoCell(target.get());
}

void PlimoraUITalkBoardPopup::FireButtonClick(TalkInfo* cell) {
  Engine::Ref<PlimoraUITalkBoardPopup> self(this);
  Engine::Ref<TalkInfo> target(cell);
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() |
                    UI::setContent(std::string(StringDefine::COMMONPOPUP_TALK_REQUEST_REPORTREPLY)) |
                    UI::showCancelButton() | UI::addConfirmButtonClicked([self, target] {
                      if (self && target) self->ReportThreadReply(target.get());
                    }))
    popup->Show();
}

// Unlike a deletion, a report keeps the cell, confirms with a popup and redraws it from the
// server's data.
Engine::Task<> PlimoraUITalkBoardPopup::ReportThreadReply(TalkInfo* cell) {
  Engine::Ref<PlimoraUITalkBoardPopup> self(this);
  Engine::Ref<TalkInfo> target(cell);
  if (!cell) co_return;
  const bool reported = co_await TalkBoardAccepted(
      Network::MiboNetworkManager::Instance().SetReportThreadReply(boardType, threadSeqNo, cell->talkData.replySeqNo, true),
      "the report was not sent");
  if (!self) co_return;
  if (!reported) {
    ShowTalkBoardPopup(StringDefine::COMMONPOPUP_TALK_FAIL_REPORTREPLY);
    co_return;
  }
  ShowTalkBoardPopup(StringDefine::COMMONPOPUP_TALK_SUCCESS_REPORTREPLY);
  if (target) co_await self->UpdateTalkInfoCell(target.get());
}

// Needs a live cell, as it is dereferenced. It leaves talkInfoList first, so OnDisable no longer
// passes the reply to the board and MergeList no longer counts it as shown. Its handlers are
// emptied before the object is destroyed, so it cannot call back into the popup.
void PlimoraUITalkBoardPopup::DistroyInfoCell(TalkInfo* cell) {
  std::erase_if(talkInfoList, [cell](const Engine::Ref<TalkInfo>& shown) { return shown.get() == cell; });
  cell->feedbackEvent = {};
  cell->editEvent = {};
  cell->deleteEvent = {};
  cell->fireEvent = {};
  Engine::Destroy(cell->gameObject());
}

}  // namespace Plimora
