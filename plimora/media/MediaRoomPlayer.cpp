/*
 * Lends the home row's volume toggle to the floor clips from the start of an interaction to its
 * end.
 */
#include "plimora/media/MediaRoomPlayer.h"

#include "plimora/media/AVVideoPlayerHandler.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"

namespace Plimora {

void MediaRoomPlayer::OnStartInteraction() {
  UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance();
  if (!row || !handler) return;
  // The toggle opens on the clips' present state, and its callback holds a Ref that is checked, as
  // the clips may be gone by then.
  row->ChangeVolumeActiveState(true, handler->GetCurrentVideoPlayerState(),
                               [clips = handler](bool on) {
                                 if (clips) clips->SetMute(on);
                               });
}

void MediaRoomPlayer::OnFinshInteraction() {
  if (UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance())
    row->ChangeVolumeActiveState(false, true, nullptr);
}

}  // namespace Plimora
