/*
 * Draws one reply from talkData and turns changes of its toggles into events that carry the cell
 * itself; sending anything is left to the listeners. UpdateTalkInfo sets the look without raising
 * events, and Init connects the toggles. OnDisable takes the listeners off again, so a cell that
 * was disabled needs another Init before its toggles work.
 */
#include "plimora/social/TalkInfo.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"

#include "engine/input/TextUnits.h"

namespace Plimora {

// Leaves out the four events and isInit on purpose: a copy starts without the listeners of its
// source and can run its own Init. A new field must be added to this list, or copies lose it.
TalkInfo::TalkInfo(const TalkInfo& other)
    : Engine::Behaviour(other),
      talkText(other.talkText),
      upText(other.upText),
      downText(other.downText),
      upToggle(other.upToggle),
      downToggle(other.downToggle),
      fireToggle(other.fireToggle),
      editToggle(other.editToggle),
      deleteToggle(other.deleteToggle),
      myTalk(other.myTalk),
      talkData(other.talkData) {}

// Only the label is cut: the record keeps the whole reply for an edit and the board in the world.
void TalkInfo::UpdateTalkInfo() {
  // A missing value counts as someone else's reply.
  if (talkData.myReplyYn.value_or("") == "Y") {
    SetMyTalkCell();
  } else {
    SetOtherTalkCell();
  }
  if (talkText)
    talkText->SetText(Engine::TextUnits::TruncateUtf16(talkData.replyDetailContent.value_or(""), kTextShown));
  if (upText) upText->SetText(std::to_string(talkData.feedbackGoodCount));
  if (downText) downText->SetText(std::to_string(talkData.feedbackBadCount));
  // Without a recognised mark neither line below applies, and both toggles stay as they are.
  const std::optional<FeedbackCode> mark = ParseFeedbackCode(talkData.myReplyFeedbackCode.value_or(""));
  if (mark == FeedbackCode::GoodCode) SetToggleSatting(true);
  if (mark == FeedbackCode::BadCode) SetToggleSatting(false);
}

void TalkInfo::SetMyTalkCell() {
  if (fireToggle) fireToggle->gameObject()->SetActive(false);
  if (myTalk) myTalk->SetActive(true);
  if (editToggle) editToggle->SetInteractable(true);
  if (deleteToggle) deleteToggle->SetInteractable(true);
}

// The report toggle is hidden on own replies, while edit and delete are only locked on those of
// others.
void TalkInfo::SetOtherTalkCell() {
  if (myTalk) myTalk->SetActive(false);
  if (fireToggle) fireToggle->gameObject()->SetActive(true);
  if (editToggle) editToggle->SetInteractable(false);
  if (deleteToggle) deleteToggle->SetInteractable(false);
}

// Once asked, the report stays off on this cell until it is drawn afresh, whatever the answer.
void TalkInfo::EnterFireToggle() {
  fireEvent.Invoke(this);
  if (fireToggle) fireToggle->SetInteractable(false);
}

void TalkInfo::EditTalk() {
  // Locks first and raises the event after, so a listener that unlocks the toggles again has the
  // last word.
  if (editToggle) editToggle->SetInteractable(false);
  if (deleteToggle) deleteToggle->SetInteractable(false);
  editEvent.Invoke(this);
}

void TalkInfo::SetToggleSatting(bool liked) {
  // With liked true, up is on and locked while down is off and open; false gives the reverse. The
  // quiet setter matters: a normal one would raise feedbackEvent for a mark that is merely being
  // drawn.
  if (upToggle) {
    upToggle->SetIsOnWithoutNotify(liked);
    upToggle->SetInteractable(!liked);
  }
  if (downToggle) {
    downToggle->SetIsOnWithoutNotify(!liked);
    downToggle->SetInteractable(liked);
  }
}

void TalkInfo::Init() {
  // A second run would add the listeners twice, and each press would raise its event twice.
  if (isInit) return;
  isInit = true;
  Engine::Ref<TalkInfo> self(this);
  if (upToggle)
    upToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->EnterUpToggle(on);
    });
  if (downToggle)
    downToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->EnterDownToggle(on);
    });
  // These three serve as buttons: their listeners ignore the new value, so switching off counts as
  // a press too.
  const std::pair<Engine::Toggle*, void (TalkInfo::*)()> actions[] = {
      {fireToggle.get(), &TalkInfo::EnterFireToggle}, {editToggle.get(), &TalkInfo::EditTalk},
      {deleteToggle.get(), &TalkInfo::DeleteTalk}};
  for (const auto& [toggle, action] : actions)
    if (toggle)
      toggle->onValueChanged.AddListener([self, action = action](bool) {
        if (self) (self.get()->*action)();
      });
}

void TalkInfo::EnterUpToggle(bool on) {
  // Switching off is not reported; only a newly set mark is.
  if (on) feedbackEvent.Invoke(this, FeedbackCode::GoodCode);
}

void TalkInfo::EnterDownToggle(bool on) {
  if (on) feedbackEvent.Invoke(this, FeedbackCode::BadCode);
}

void TalkInfo::OnDisable() {
  // Removes listeners added by others as well, not only those from Init.
  for (Engine::Toggle* toggle : {upToggle.get(), downToggle.get(), fireToggle.get(), editToggle.get(), deleteToggle.get()})
    if (toggle) toggle->onValueChanged.RemoveAllListeners();
  isInit = false;
}

}  // namespace Plimora
