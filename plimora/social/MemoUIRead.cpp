// MemoUI: showing a received note, confirming it and replying to it.
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/social/MemoUI.h"

namespace Plimora {

void MemoUI::ShowMemo(const Network::GetMemoInfomationResult& resultData, SpaceMemoBtn* memoBtn,
                      const std::function<void()>& onShow) {
  _selectedBtn = memoBtn;
  if (memoBtn) {
    _replyMemoPos = memoBtn->transform()->position();
    memoBtn->SetActiveReadMeUI(false);
  }
  // The photo studio's emoji viewer is not built: an emoji post-it shows its text.
  ShowTextMemo(resultData, true, false);
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode);
  if (onShow) onShow();
}

void MemoUI::ShowTextMemo(const Network::GetMemoInfomationResult& resultData, bool canReply, bool workMemo) {
  MemoData record;
  record.info = resultData.memo;
  SetActiveControllers(false);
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

void MemoUI::ShowListedMemo(const Network::MemoInfo& info, std::function<void(const std::string&)> onReply) {
  SetActiveControllers(false);
  if (MemoConfirmUI* reader = _memoConfirmUI.get()) {
    reader->CheckWorkMemo(false);
    reader->ConfirmTextMemo(info.memoSendUserNickName, info.memoTextContent, true);
  }
  _listedReply = std::move(onReply);
  gameObject()->SetActive(true);
  if (_selectMemoReceiverUI) _selectMemoReceiverUI->gameObject()->SetActive(false);
}

void MemoUI::HideTextMemo() {
  SetActiveControllers(true);
  if (MemoConfirmUI* reader = _memoConfirmUI.get()) reader->gameObject()->SetActive(false);
}

void MemoUI::OnClickMemoConfirmBtn() {
  HideTextMemo();
  if (SpaceMemoBtn* memo = _selectedBtn.get()) {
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
  const std::string nickName = _memoConfirmUI ? _memoConfirmUI->SendUserNickName() : std::string();
  HideTextMemo();
  if (std::function<void(const std::string&)> listed = std::move(_listedReply)) {
    _listedReply = {};
    if (_selectMemoReceiverUI) _selectMemoReceiverUI->gameObject()->SetActive(true);
    listed(nickName);
  } else if (SpaceMemoBtn* memo = _selectedBtn.get()) {
    const Engine::Vector3 at = _replyMemoPos;
    memo->CloseMemo([this, at, nickName] { OnReplyClose(at, nickName); });
  } else {
    ShowReply(nickName, true);
  }
  FireOnce(OnClickReplyEvent);
}

void MemoUI::OnReplyClose(Engine::Vector3 position, const std::string& nickName) {
  SpaceMemoBtn* reply = placeReplyMemo ? placeReplyMemo(position) : nullptr;
  ShowReplySpaceMemoUI(reply, nickName);
  std::function<void()> replyClose = std::move(OnClickReplyClose);
  OnClickReplyClose = {};
  if (replyClose) replyClose();
}

}  // namespace Plimora
