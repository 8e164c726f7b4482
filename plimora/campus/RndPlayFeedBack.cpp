/*
 * Spreads one feedback answer over the stand's buttons, panel counts and model labels, and asks
 * for the next one through the owning board. Showing the stand and each successful post both ask,
 * so the figures are taken from answers and never counted here.
 */
#include "plimora/campus/RndPlayFeedBack.h"

#include <utility>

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
  // In code order.
  const std::array<std::pair<FeedbackCode, const std::string*>, kReactions> counts = {{
      {FeedbackCode::RND_PlayLikeCode, &feedback.feedbackLikeCount},
      {FeedbackCode::RND_PlayRecommendCode, &feedback.feedbackRecommendCount},
      {FeedbackCode::RND_PlayInterestCode, &feedback.feedbackInterestCount},
      {FeedbackCode::RND_PlayUsefulCode, &feedback.feedbackUsefulCount},
      {FeedbackCode::RND_PlaySympathyCode, &feedback.feedbackSympathyCount},
  }};
  // Only the count whose code equals the employee's own is coloured: "4203" matches index 2,
  // interest. The arrays must therefore be filled in this same order.
  for (std::size_t k = 0; k < kReactions; ++k) {
    const auto& [code, count] = counts[k];
    if (_feedCnts[k]) _feedCnts[k]->Init(myFeedbackTypeCode == ToText(code), *count);
    if (_modelCntTexts[k]) _modelCntTexts[k]->SetText(*count);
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
