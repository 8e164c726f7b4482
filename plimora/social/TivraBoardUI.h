// TivraBoardUI: the talk board of the Tivra drama's exhibition, the popup "TalkBoardUIPopup_Tivra",
// with its own title and question. Owned by its GameObject on the popup canvas; main thread only.
#pragma once

#include "plimora/social/PlimoraUITalkBoardPopup.h"

namespace Plimora {

class TivraBoardUI : public PlimoraUITalkBoardPopup {
 public:
  static constexpr const char* kPopupName = "TalkBoardUIPopup_Tivra";

  TivraBoardUI() = default;
  TivraBoardUI(const TivraBoardUI& other) = default;

  Engine::Task<> UpdateTalkList() override;
};

}  // namespace Plimora
