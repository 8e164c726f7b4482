// TalkBoardPlaceBlueprints: the studio exhibitions' talk boards as they stand in their places
// ("Blueprints/Places/Studio/TivraTalkBoard" in the drama house, "…/TandemTalkBoard" in the Tandem
// studio): a board on two posts with its headline and five ranked reply slots
// (`BoardTextUpdateManager`), and the range in which its button opens the exhibition's talk-board
// popup (`BoardInteraction`). Register once at start; main thread only.
#pragma once

namespace Plimora {

class TalkBoardPlaceBlueprints {
 public:
  static constexpr const char* kTivraTalkBoard = "Blueprints/Places/Studio/TivraTalkBoard";
  static constexpr const char* kTandemTalkBoard = "Blueprints/Places/Studio/TandemTalkBoard";
  static constexpr int kSlots = 5;

  static void Register();
};

}  // namespace Plimora
