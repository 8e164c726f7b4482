/*
 * Asks in a common popup whether to move, and moves the player from the confirm handler. The
 * handler looks up client, player and controller only when it runs, since the popup may stay open
 * for a while.
 */
#include "plimora/education/TeacherAvatarTracker.h"

#include "engine/math/Quaternion.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void TeacherAvatarTracker::OnTeacherButtonClicked() {
  UI::PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup();
  if (!popup) return;
  popup->SetContent(kMoveQuestion);
  popup->ShowCancelButton();
  // Where the teacher stands when the user answers, not when asked.
  popup->AddConfirmButtonClicked([self = Engine::Ref<TeacherAvatarTracker>(this)] {
    Client* client = Client::GetInstance();
    Player* player = client ? client->Player() : nullptr;
    PlayerController* controller = player ? player->playerController.get() : nullptr;
    // The marker or the teacher's transform may be gone by the time of the answer; then nothing
    // moves.
    if (!self || !self->avatarRefTr || !controller) return;
    controller->MovePosition(self->avatarRefTr->position(), Engine::Quaternion::identity(), true);
  });
  popup->Show();
}

}  // namespace Plimora
