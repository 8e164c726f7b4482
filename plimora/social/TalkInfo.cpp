#include "plimora/social/TalkInfo.h"

#include <string>

namespace Plimora {

void TalkInfo::UpdateTalkInfo() {
  if (talkText) talkText->SetText(talkData.replyDetailContent.value_or(""));
  if (upText) upText->SetText(std::to_string(talkData.feedbackGoodCount));
  if (downText) downText->SetText(std::to_string(talkData.feedbackBadCount));
}

}  // namespace Plimora
