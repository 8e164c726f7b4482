/*
 * Fills the board's text lines from its owner room and runs the talk button while an interaction
 * lasts. Starting an interaction shows the button and adds a click listener that opens the talk
 * panel for the owner; finishing hides it and drops the listeners. The update methods read the
 * owner anew at each call.
 */
#include "plimora/campus/ZurIduzSecretTalkBoard.h"

#include "engine/core/GameObject.h"
#include "plimora/campus/SecretRoomCanvas.h"
#include "plimora/campus/ZurIduzSecretRoom.h"

namespace Plimora {
namespace {

void ShowBoardLine(Engine::TextMesh* text, const std::string& content) {
  if (text) text->SetText(content);
}

}  // namespace

Engine::Button* ZurIduzSecretTalkBoard::Button() {
  // Without a canvas the button stays empty and the next call looks again.
  if (!_interactionBtn)
    if (SecretRoomCanvas* canvas = SecretRoomCanvas::Instance()) _interactionBtn = canvas->secretTalkBtn;
  return _interactionBtn.get();
}

void ZurIduzSecretTalkBoard::OnStartInteraction() {
  Engine::Button* button = Button();
  if (!button) return;
  button->gameObject()->SetActive(true);
  button->onClick.AddListener([self = Engine::Ref<ZurIduzSecretTalkBoard>(this)] {
    if (self) self->OnClickSecretTalkBtn();
  });
}

void ZurIduzSecretTalkBoard::OnFinshInteraction() {
  Engine::Button* button = Button();
  if (!button) return;
  button->gameObject()->SetActive(false);
  // Listeners left here would add up, and a later click would open the panel once for each visit.
  button->onClick.RemoveAllListeners();
}

void ZurIduzSecretTalkBoard::OnClickSecretTalkBtn() {
  if (SecretRoomCanvas* canvas = SecretRoomCanvas::Instance(); canvas && _owner) canvas->Open_SecretTalkUI(_owner.get());
}

void ZurIduzSecretTalkBoard::UpdateTitle() {
  if (_owner) ShowBoardLine(_threadTitleText.get(), _owner->Info().threadTitleName.value_or(""));
}

void ZurIduzSecretTalkBoard::UpdateReplys() {
  if (!_owner) return;
  const std::vector<Network::ThreadReplyDetail>& replies = _owner->AllInfo();
  const Network::ThreadReplyDetail* best = _owner->GetMostGoodReply();
  if (_bestReplyText) {
    _bestReplyText->gameObject()->SetActive(best != nullptr);
    ShowBoardLine(_bestReplyText.get(), best ? best->replyDetailContent.value_or("") : std::string());
  }
  Engine::TextMesh* newest[] = {_newReplyText1.get(), _newReplyText2.get()};
  std::size_t next = 0;
  // The best reply, matched by number, is skipped: with r5, r4, r3 and r4 the best, the lines show
  // r5 and r3. A line without a reply is blanked.
  for (Engine::TextMesh* line : newest) {
    while (next < replies.size() && best && replies[next].replySeqNo == best->replySeqNo) ++next;
    ShowBoardLine(line, next < replies.size() ? replies[next].replyDetailContent.value_or("") : std::string());
    ++next;
  }
}

}  // namespace Plimora
