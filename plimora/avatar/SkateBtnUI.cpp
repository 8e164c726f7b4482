/*
 * Keeps three things in step: the stored flag, the toggle's picture and the local player's board,
 * whether a tap or a direct call starts the change.
 */
#include "plimora/avatar/SkateBtnUI.h"

#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"

namespace Plimora {

void SkateBtnUI::Awake() {
  instance_ = this;
  toggle_ = GetComponent<Engine::Toggle>();
  if (!toggle_) return;
  toggle_->onValueChanged.AddListener([self = Engine::Ref<SkateBtnUI>(this)](bool on) {
    if (self) self->OnToggleValueChanged(on);
  });
}

void SkateBtnUI::OnToggleValueChanged(bool isOn) {
  isOn_ = isOn;
  // Set without notifying: the listener added in Awake calls this method, so a notifying set would
  // enter it again.
  if (toggle_) toggle_->SetIsOnWithoutNotify(isOn);
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  if (player && player->playerController) player->playerController->OnSkateBoard(isOn, false);
}

}  // namespace Plimora
