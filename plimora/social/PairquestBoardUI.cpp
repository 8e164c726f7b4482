/*
 * Puts this board's own title and question in place on each update, then leaves loading replies to
 * the base popup.
 */
#include "plimora/social/PairquestBoardUI.h"

#include <string>

#include "plimora/core/StringDefine.h"

namespace Plimora {

Engine::Task<> PairquestBoardUI::UpdateTalkList() {
  if (titleText) titleText->SetText(std::string(StringDefine::PAIRQUEST_TALK_TITLE));
  SetContent(std::string(StringDefine::PAIRQUEST_TALK_CONTENT));
  return PlimoraUITalkBoardPopup::UpdateTalkList();
}

}  // namespace Plimora
