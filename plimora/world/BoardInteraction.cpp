/*
 * Opens what an exhibition board shows when its button is pressed. Interaction shows or hides the
 * strip's button and the board's own one as the player comes and goes, and both lead to
 * ClickButtonUI, which picks the popup or screen by boardState. Talk boards go through
 * OpenTalkBoard, a task nobody waits for, which loads the replies before it shows the popup.
 */
#include "plimora/world/BoardInteraction.h"

#include "plimora/media/StudioMiboMIRTTivraUI.h"
#include "plimora/social/PairquestBoardUI.h"
#include "plimora/social/TivraBoardUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PlimoraUIPopupBase.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora {
namespace {

// Shown once its replies are in; a popup of another class is put away unseen.
template <class Board>
Engine::Task<> OpenTalkBoard(const char* name) {
  UI::PlimoraUIManager& ui = UI::PlimoraUIManager::Instance();
  UI::PlimoraUIPopupBase* popup = ui.RequestGetPopup(name);
  auto* found = dynamic_cast<Board*>(popup);
  if (!found) {
    ui.ClosePopup(popup);
    co_return;
  }
  // Held as a Ref over the wait, since the popup can be gone by the time the replies arrive.
  Engine::Ref<Board> board(found);
  auto load = board->UpdateTalkList();
  co_await std::move(load);
  // Closed meanwhile (all popups put away, say): it stays closed.
  if (board && !board->IsClosed()) board->Show();
}

}  // namespace

// Interaction uses this name both to show and to hide the strip's button, so screenUIState must
// not change during a visit, or the hide would name another button.
std::string ButtonName(BoardUIState state) {
  switch (state) {
    case BoardUIState::None: return "None";
    case BoardUIState::Tivra: return "Tivra";
    case BoardUIState::Board: return "Board";
    case BoardUIState::Capture: return "Capture";
    case BoardUIState::Heart: return "Heart";
  }
  return "None";
}

void BoardInteraction::Awake() {
  if (activeButton) activeButton->gameObject()->SetActive(false);
}

// Asked for when first needed: a board built with its scene wakes before the scene's canvases exist.
UI::ActionUI* BoardInteraction::ActionPanel() {
  // When the overlay can't be had, actionUI stays null and the next call asks again; once found,
  // the panel is kept.
  if (!actionUI)
    if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
      actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(kActionUIPath);
  return actionUI.get();
}

void BoardInteraction::Interaction(bool on) {
  if (activeButton) {
    activeButton->gameObject()->SetActive(on);
    // The handle is 0 while no listener is bound, so a second Interaction(true) adds no second
    // listener and one click opens the board once.
    if (on && !_activeButtonHandle) {
      _activeButtonHandle = activeButton->onClick.AddListener([self = Engine::Ref<BoardInteraction>(this)] {
        if (self) self->ClickButtonUI();
      });
    } else if (!on && _activeButtonHandle) {
      activeButton->onClick.RemoveListener(_activeButtonHandle);
      _activeButtonHandle = 0;
    }
  }
  UI::ActionUI* panel = ActionPanel();
  if (!panel) return;
  if (on)
    panel->ActiveButton(ButtonName(screenUIState), Click());
  else
    panel->DeactiveButton(ButtonName(screenUIState), Click());
}

void BoardInteraction::ClickButtonUI() {
  UI::PlimoraUIManager& ui = UI::PlimoraUIManager::Instance();
  switch (boardState) {
    case BoardState::WiseSaying:
      if (UI::PlimoraUIPopupBase* popup = ui.RequestGetPopup(kWiseSayingPopup)) popup->Show();
      return;
    case BoardState::CoupleVote:
      if (UI::PlimoraUIPopupBase* popup = ui.RequestGetPopup(kCoupleVotePopup)) popup->Show();
      return;
    case BoardState::PhotoZone:
      if (auto* tivra = ui.RequestGetUI<StudioMiboMIRTTivraUI>(true)) tivra->ShowPhotoZone();
      return;
    case BoardState::DramaTalk: OpenTalkBoard<TivraBoardUI>(TivraBoardUI::kPopupName).Forget(); return;
    case BoardState::Pairquest: OpenTalkBoard<PairquestBoardUI>(PairquestBoardUI::kPopupName).Forget(); return;
    case BoardState::None: return;
  }
}

// Made once and kept, so showing and hiding pass the same action. The copy constructor leaves
// _click out, because its captured Ref would still point to the source board.
const UI::UIAction& BoardInteraction::Click() {
  if (!_click) {
    _click = [self = Engine::Ref<BoardInteraction>(this)] {
      if (self) self->ClickButtonUI();
    };
  }
  return _click;
}

}  // namespace Plimora
