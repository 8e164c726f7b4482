/*
 * Takes the player out of an indoor place, either to the town or one step back along a stack of
 * positions. The last position added is the next way out, and an empty stack leads to the lobby. A
 * button click only opens the popup; the move runs in its callback, which tests that this object
 * still exists.
 */
#include "plimora/world/OLU_GotoTownOrOutUI.h"

#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/media/OLU_MediaPlayerSoundManager.h"
#include "plimora/world/IndoorBase.h"
#include "plimora/world/IndoorChangeFloorInstant.h"

namespace Plimora {

void OLU_GotoTownOrOutUI::SetIndoorBase(IndoorBase* place) { indoorBase = place; }

IndoorBase* OLU_GotoTownOrOutUI::GetIndoorBase() const { return indoorBase.get(); }

std::string OLU_GotoTownOrOutUI::GoOutName() {
  DropLostPositions();
  return backPositions.empty() ? std::string(LOBBY) : backPositions.back().Name;
}

void OLU_GotoTownOrOutUI::OnGoTownButtonClicked() {
  Engine::Ref<OLU_GotoTownOrOutUI> self(this);
  ShowPopup(kTownName, [self] {
    if (!self) return;
    self->backPositions.clear();
    if (self->indoorBase) self->indoorBase->MoveToTown();
  });
}

void OLU_GotoTownOrOutUI::OnGoOutButtonClicked() {
  Engine::Ref<OLU_GotoTownOrOutUI> self(this);
  ShowPopup(GoOutName(), [self] {
    if (self) self->GoOut();
  });
}

void OLU_GotoTownOrOutUI::GoOut() {
  // Repeated here because an anchor may have gone while the popup was up.
  DropLostPositions();
  if (backPositions.empty()) {
    if (indoorBase) indoorBase->MoveToIntoLobby();
    return;
  }
  // Moved out before the pop, since the entry's code, anchor and name are still needed below.
  BackPosition back = std::move(backPositions.back());
  backPositions.pop_back();
  if (!back.SpaceCode.empty()) Network::NetworkManager::Instance()->CreateUserSpaceUsage(back.SpaceCode);
  IndoorChangeFloorInstant::MoveTo(back.Transform.get()).Forget();
  if (back.Name == TIVRA_LOBBY)
    if (OLU_MediaPlayerSoundManager* sound = OLU_MediaPlayerSoundManager::Instance()) sound->MediaSoundMute(false);
}

void OLU_GotoTownOrOutUI::DropLostPositions() {
  // Only lost entries at the end are dropped: with A valid and B and C lost, both go and A is
  // next. A lost entry below a valid one stays until it becomes the last.
  while (!backPositions.empty() && !backPositions.back().Transform) {
    Engine::Debug::LogWarning("OLU_GotoTownOrOutUI: the back position \"" + backPositions.back().Name +
                              "\" has no anchor any more; skipped");
    backPositions.pop_back();
  }
}

}  // namespace Plimora
