#include "plimora/campus/RndPlayFeedBack.h"

#include "plimora/campus/RndPlay.h"
#include "plimora/social/FeedbackCode.h"

namespace Plimora {

void RndPlayFeedBack::Init(const Network::GetRndPlayFeedbackResult& feedback, const std::string& myFeedbackTypeCode) {
  _targetRndPlaySeqNo = feedback.rndPlaySeqNo;
  for (const Engine::Ref<RndPlayFeedBtn>& button : _feedBtns)
    if (button)
      button->Init(myFeedbackTypeCode, _targetRndPlaySeqNo, [self = Engine::Ref<RndPlayFeedBack>(this)] {
        if (self) self->UpdateFeedback();
      });
  const std::array<const std::string*, kReactions> counts = {
      &feedback.feedbackLikeCount, &feedback.feedbackRecommendCount, &feedback.feedbackInterestCount,
      &feedback.feedbackUsefulCount, &feedback.feedbackSympathyCount};
  for (std::size_t k = 0; k < kReactions; ++k) {
    const std::string code = ToText(static_cast<FeedbackCode>(static_cast<int>(FeedbackCode::RND_PlayLikeCode) + int(k)));
    if (_feedCnts[k]) _feedCnts[k]->Init(myFeedbackTypeCode == code, *counts[k]);
    if (_modelCntTexts[k]) _modelCntTexts[k]->SetText(*counts[k]);
  }
}

void RndPlayFeedBack::Show() {
  UpdateFeedback();
  if (_uiObj) _uiObj->SetActive(true);
}

void RndPlayFeedBack::Hide() {
  if (_uiObj) _uiObj->SetActive(false);
}

void RndPlayFeedBack::UpdateFeedback() {
  if (_owner) _owner->UpdateNewestRndPlay();
}

}  // namespace Plimora
