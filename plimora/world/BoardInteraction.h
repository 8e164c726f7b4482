// BoardInteraction: an exhibition board of the studio lobby: while the player stands at it, its button
// on the overlay's action strip (and the board's own button, when it has one) opens what the board
// shows: the wise sayings, a talk board, the best-couple vote or the photo zone. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

// The name of the board's action button.
enum class BoardUIState : std::int32_t { None = 0, Tivra = 1, Board = 2, Capture = 3, Heart = 4 };
// What the board opens.
enum class BoardState : std::int32_t {
  None = 0,
  WiseSaying = 1,
  DramaTalk = 2,
  CoupleVote = 3,
  Pairquest = 4,
  PhotoZone = 5
};

std::string ButtonName(BoardUIState state);

class BoardInteraction : public InteractionBase {
 public:
  static constexpr const char* kActionUIPath = "Blueprints/UI/ScreenUI/ActionUI";
  static constexpr const char* kWiseSayingPopup = "WiseSayingUIPopup";
  static constexpr const char* kCoupleVotePopup = "BestCoupleVoteUIPopup";

  // Set on the board.
  BoardUIState screenUIState = BoardUIState::Board;
  BoardState boardState = BoardState::None;
  Engine::Ref<Engine::Button> activeButton;  // may be none

  BoardInteraction() = default;
  BoardInteraction(const BoardInteraction& other)
      : InteractionBase(other),
        screenUIState(other.screenUIState),
        boardState(other.boardState),
        activeButton(other.activeButton) {}

  void Awake() override;
  void OnStartInteraction() override { Interaction(true); }
  void OnFinshInteraction() override { Interaction(false); }
  void Interaction(bool on);
  void ClickButtonUI();

 private:
  const UI::UIAction& Click();
  UI::ActionUI* ActionPanel();

  Engine::Ref<UI::ActionUI> actionUI;
  Engine::EventHandle _activeButtonHandle = 0;
  UI::UIAction _click;
};

}  // namespace Plimora
