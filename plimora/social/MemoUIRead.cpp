// MemoUI: showing a received note, confirming it and replying to it.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/photo/GlimmetData.h"
#include "plimora/photo/emoji/GlimmetConfirmUI.h"
#include "plimora/social/MemoUI.h"

namespace Plimora {
namespace {

// A work memo's details in the post-it reader's record; the read flag is not carried.
Network::GetMemoInfomationResult MemoDetailsOfWorkMemo(const Network::GetWorkMemoInfomationResult& work) {
  // The file path has to be carried along with the text: its extension decides in ShowMemoByType
  // between the emoji viewer and the text reader.
  Network::GetMemoInfomationResult details;
  Network::MemoInfo& memo = details.memo;
  memo.memoSeqNo = work.workMemo.workMemoSeqNo;
  memo.memoSendUserSeqNo = work.workMemo.workMemoSendUserSeqNo;
  memo.memoSendUserNickName = work.workMemo.workMemoSendUserNickname;
  memo.memoReceiveUserSeqNo = work.workMemo.workMemoReceiveUserSeqNo;
  memo.memoReceiveUserNickName = work.workMemo.workMemoReceiveUserNickname;
  memo.memoTextContent = work.workMemo.workMemoTextContent;
  memo.memoSendDatetime = work.workMemo.workMemoSendDatetime;
  memo.glimmetFilePath = work.workMemo.glimmetFilePath;
  return details;
}

}  // namespace

void MemoUI::ShowMemo(const Network::WorkMemoInfo& workMemoInfo) {
  // Of the passed record just the sequence number is used; what is shown comes from the server's
  // answer. The Ref tells the callback whether the panel was destroyed while the request ran, in
  // which case nothing opens.
  const Engine::Ref<MemoUI> self(this);
  Network::NetworkManager::Instance()->GetWorkMemoInfomation(
      workMemoInfo.workMemoSeqNo,
      [self](const Network::GetWorkMemoInfomationResult& result) {
        if (self) self->ShowMemoByType(result);
      },
      {});
}

void MemoUI::ShowMemoByType(const Network::GetWorkMemoInfomationResult& resultData) {
  // Whichever reader opens gets canReply false and workMemo true: a work memo is read here without
  // an offer to reply.
  const Network::GetMemoInfomationResult details = MemoDetailsOfWorkMemo(resultData);
  if (IsGlimmetRecordPath(details.memo.glimmetFilePath))
    ShowGlimmetMemo(details, false, true);
  else
    ShowTextMemo(details, false, true);
}

void MemoUI::ShowMemo(const Network::GetMemoInfomationResult& resultData, MemoBtn* memoBtn,
                      const std::function<void()>& onShow) {
  // Null is stored too, because the confirm and reply handlers choose their branch by whether
  // _selectedBtn is set. The position is noted now, as a reply uses it after CloseMemo has run on
  // the post-it.
  _selectedBtn = memoBtn;
  if (memoBtn) {
    _replyMemoPos = memoBtn->transform()->position();
    if (auto* postIt = dynamic_cast<SpaceMemoBtn*>(memoBtn)) postIt->SetActiveReadMeUI(false);
  }
  if (IsGlimmetRecordPath(resultData.memo.glimmetFilePath))
    ShowGlimmetMemo(resultData, true, false);
  else
    ShowTextMemo(resultData, true, false);
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode);
  // Called before ShowMemo returns, so for an emoji note it can run while the record is still
  // downloading and no reader is open yet.
  if (onShow) onShow();
}

// Serves as the fallback of ShowGlimmetMemo as well, so it sets up the whole panel itself.
// HideTextMemo later undoes SetActiveControllers(false), and DestroySpaceMemoWhenConfirmMemo calls
// Appear to match Disappear.
void MemoUI::ShowTextMemo(const Network::GetMemoInfomationResult& resultData, bool canReply, bool workMemo) {
  MemoData record;
  record.info = resultData.memo;
  SetActiveControllers(false);
  // The reply button looks at _listedReply first. A handler left from an earlier listed note would
  // take the answer meant for this one.
  _listedReply = {};
  if (MemoConfirmUI* reader = _memoConfirmUI.get()) {
    reader->CheckWorkMemo(workMemo);
    reader->ConfirmTextMemo(record, canReply);
  }
  gameObject()->SetActive(true);
  _disappearObject.Disappear();
  CloseChatLog();
  if (_memoManager)
    _memoManager->OnMemoRead(record.info.memoSeqNo, record.info.memoReceiveUserSeqNo, record.info.memoSendUserSeqNo);
}

bool MemoUI::IsGlimmetRecordPath(std::string_view path) {
  // Ignores letter case: "a/b.Glimmet" gives ".Glimmet" and matches, while "a/glimmet" has no
  // extension and does not. The length test (a dot and seven letters) must come first, since
  // std::equal reads as many characters from the literal as the extension has. tolower needs the
  // unsigned char cast for bytes above 127.
  const std::string extension = std::filesystem::path(path).extension().string();
  return extension.size() == 8 && std::equal(extension.begin(), extension.end(), std::string_view(".glimmet").begin(),
                                             [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Downloads the record first and opens the viewer when it has arrived. A path without a download
// address, a failed download and a panel without a viewer all end in ShowTextMemo with the same
// arguments, so the note can still be read as text.
void MemoUI::ShowGlimmetMemo(const Network::GetMemoInfomationResult& resultData, bool canReply, bool workMemo) {
  Engine::Result<std::string> address = Network::NetworkManager::DownloadAddress(resultData.memo.glimmetFilePath);
  if (!address) {
    Engine::Debug::LogError("[MemoUI] " + address.status().ToString());
    ShowTextMemo(resultData, canReply, workMemo);
    return;
  }
  // Shared by two callbacks: the first fills it with the file's content, the second completes it
  // and hands it to the viewer. The memo details are captured by value because resultData is a
  // reference that may be gone by then.
  auto record = std::make_shared<GlimmetData>();
  const Engine::Ref<MemoUI> self(this);
  Network::NetworkManager::Instance()->DownloadBuffer<GlimmetData>(
      std::move(*address), [record](const GlimmetData& read) { *record = read; },
      [self, record, resultData, canReply, workMemo] {
        if (!self) return;
        GlimmetConfirmUI* viewer = self->_glimmetConfirmUI.get();
        if (!viewer) {
          self->ShowTextMemo(resultData, canReply, workMemo);
          return;
        }
        // Sender, receiver and text come from the server, never from the file.
        record->memoData = MemoData{};
        record->memoData->info = resultData.memo;
        // The panel is left alone up to this point, so the text fallbacks start from an unchanged
        // state.
        self->SetActiveControllers(false);
        self->_listedReply = {};
        viewer->CheckWorkMemo(workMemo);
        viewer->ConfirmGlimmet(record, canReply);
        self->gameObject()->SetActive(true);
        self->ShowGlimmetCamera(true);
        self->_disappearObject.Disappear();
        self->CloseChatLog();
        if (self->_memoManager)
          self->_memoManager->OnMemoRead(resultData.memo.memoSeqNo, resultData.memo.memoReceiveUserSeqNo,
                                         resultData.memo.memoSendUserSeqNo);
      },
      [self, resultData, canReply, workMemo] {
        if (self) self->ShowTextMemo(resultData, canReply, workMemo);
      });
}

void MemoUI::ShowListedMemo(const Network::MemoInfo& info, std::function<void(const std::string&)> onReply) {
  SetActiveControllers(false);
  if (MemoConfirmUI* reader = _memoConfirmUI.get()) {
    reader->CheckWorkMemo(false);
    reader->ConfirmTextMemo(info.memoSendUserNickName, info.memoTextContent, true);
  }
  // A set _listedReply marks the note as coming from a list: confirm and reply then bring the
  // receiver list back. With an empty onReply the note does not count as listed, and confirming it
  // with no post-it selected destroys the panel.
  _listedReply = std::move(onReply);
  gameObject()->SetActive(true);
  if (_selectMemoReceiverUI) _selectMemoReceiverUI->gameObject()->SetActive(false);
}

// Either reader may be the one shown: both are put away.
void MemoUI::HideTextMemo() {
  SetActiveControllers(true);
  if (MemoConfirmUI* reader = _memoConfirmUI.get()) reader->gameObject()->SetActive(false);
  HideGlimmetMemo();
}

void MemoUI::HideGlimmetMemo() {
  SetActiveControllers(true);
  if (GlimmetConfirmUI* viewer = _glimmetConfirmUI.get()) {
    // Reset while still active, then hidden. HideTextMemo comes through here too, so this also
    // runs when the text reader was the one open.
    viewer->ResetUI();
    viewer->gameObject()->SetActive(false);
  }
  ShowGlimmetCamera(false);
}

void MemoUI::OnClickMemoConfirmBtn() {
  HideTextMemo();
  if (MemoBtn* memo = _selectedBtn.get()) {
    // Cleared before CloseMemo, whose callback leads to the destruction of the panel; the local
    // pointer keeps the post-it at hand for the call.
    _selectedBtn = nullptr;
    memo->CloseMemo([this] { OnConfirmClose(); });
  } else if (_listedReply) {
    // A note from a list: the list stays open behind the panel.
    _listedReply = {};
    gameObject()->SetActive(false);
    if (_selectMemoReceiverUI) _selectMemoReceiverUI->gameObject()->SetActive(true);
  } else {
    DestroySpaceMemoWhenConfirmMemo();
  }
  FireOnce(OnClickConfirmEvent);
}

void MemoUI::OnConfirmClose() {
  // The handler is moved out and the member emptied before the call, so it runs once and may
  // install a new handler itself. The explicit reset is needed because a moved-from std::function
  // is not guaranteed to be empty.
  std::function<void()> confirmClose = std::move(OnClickConfirmClose);
  OnClickConfirmClose = {};
  if (confirmClose) confirmClose();
  DestroySpaceMemoWhenConfirmMemo();
}

void MemoUI::DestroySpaceMemoWhenConfirmMemo() {
  Appear();
  DestroyTemplate();
}

void MemoUI::OnClickReplyTextMemoBtn() {
  // The name must be read before HideTextMemo: which reader to ask depends on the viewer being
  // active, and hiding ends that.
  GlimmetConfirmUI* viewer = _glimmetConfirmUI.get();
  const std::string nickName = viewer && viewer->gameObject()->activeSelf() ? viewer->SendUserNickName()
                               : _memoConfirmUI                             ? _memoConfirmUI->SendUserNickName()
                                                                            : std::string();
  HideTextMemo();
  if (std::function<void(const std::string&)> listed = std::move(_listedReply)) {
    _listedReply = {};
    if (_selectMemoReceiverUI) _selectMemoReceiverUI->gameObject()->SetActive(true);
    listed(nickName);
  } else if (MemoBtn* memo = _selectedBtn.get()) {
    // Position and name are copied into the callback, so the reply keeps the values of this click
    // whenever the close finishes.
    const Engine::Vector3 at = _replyMemoPos;
    memo->CloseMemo([this, at, nickName] { OnReplyClose(at, nickName); });
  } else {
    ShowReply(nickName, true);
  }
  FireOnce(OnClickReplyEvent);
}

void MemoUI::OnReplyClose(Engine::Vector3 position, const std::string& nickName) {
  // Without a placeReplyMemo handler the writer gets a null post-it. The writer is opened before
  // OnClickReplyClose runs, so that handler finds the reply already set up.
  SpaceMemoBtn* reply = placeReplyMemo ? placeReplyMemo(position) : nullptr;
  ShowReplySpaceMemoUI(reply, nickName);
  std::function<void()> replyClose = std::move(OnClickReplyClose);
  OnClickReplyClose = {};
  if (replyClose) replyClose();
}

}  // namespace Plimora
