/*
 * Sets this board's own title and question at each update of the list, then leaves the rest to the
 * base class.
 */
#include "plimora/social/TivraBoardUI.h"

#include <string>

#include "plimora/core/StringDefine.h"

namespace Plimora {

Engine::Task<> TivraBoardUI::UpdateTalkList() {
  if (titleText) titleText->SetText(std::string(StringDefine::TIVRA_TALK_TITLE));
  SetContent(std::string(StringDefine::TIVRA_TALK_CONTENT));
  return PlimoraUITalkBoardPopup::UpdateTalkList();
}

}  // namespace Plimora
