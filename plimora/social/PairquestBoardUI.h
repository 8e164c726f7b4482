// PairquestBoardUI: the talk board of the Pairquest show's exhibition, the popup
// "TalkBoardUIPopup_Tandem", with its own title and question. Owned by its GameObject on the popup canvas; main thread only.
#pragma once

#include "plimora/social/PlimoraUITalkBoardPopup.h"

namespace Plimora {

class PairquestBoardUI : public PlimoraUITalkBoardPopup {
 public:
  static constexpr const char* kPopupName = "TalkBoardUIPopup_Tandem";

  PairquestBoardUI() = default;
  PairquestBoardUI(const PairquestBoardUI& other) = default;

  Engine::Task<> UpdateTalkList() override;
};

}  // namespace Plimora
