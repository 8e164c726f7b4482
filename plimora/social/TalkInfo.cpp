#include "plimora/social/TalkInfo.h"

#include <string>

#include "engine/input/TextUnits.h"

namespace Plimora {

TalkInfo::TalkInfo(const TalkInfo& other)
    : Engine::Behaviour(other),
      talkText(other.talkText),
      upText(other.upText),
      downText(other.downText),
      upToggle(other.upToggle),
      downToggle(other.downToggle),
      talkData(other.talkData) {}

// Only the label is cut: the record keeps the whole reply for an edit and the board in the world.
void TalkInfo::UpdateTalkInfo() {
  if (talkText)
    talkText->SetText(Engine::TextUnits::TruncateUtf16(talkData.replyDetailContent.value_or(""), kTextShown));
  if (upText) upText->SetText(std::to_string(talkData.feedbackGoodCount));
  if (downText) downText->SetText(std::to_string(talkData.feedbackBadCount));
  const std::optional<FeedbackCode> mark = ParseFeedbackCode(talkData.myReplyFeedbackCode.value_or(""));
  if (mark == FeedbackCode::GoodCode) SetToggleSatting(true);
  if (mark == FeedbackCode::BadCode) SetToggleSatting(false);
}

void TalkInfo::SetToggleSatting(bool liked) {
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
}

void TalkInfo::EnterUpToggle(bool on) {
  if (on) feedbackEvent.Invoke(this, FeedbackCode::GoodCode);
}

void TalkInfo::EnterDownToggle(bool on) {
  if (on) feedbackEvent.Invoke(this, FeedbackCode::BadCode);
}

void TalkInfo::OnDisable() {
  if (upToggle) upToggle->onValueChanged.RemoveAllListeners();
  if (downToggle) downToggle->onValueChanged.RemoveAllListeners();
  isInit = false;
}

}  // namespace Plimora
