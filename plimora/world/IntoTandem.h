// IntoTandem: the entrance of the Tandem studio in the studio lobby: walking into it opens the
// studio's room list. Owned by its GameObject with the trigger; main thread only.
#pragma once

#include "plimora/games/PlaygroundType.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/OLULobbyUI.h"

namespace Plimora {

class IntoTandem : public PlaygroundType {
 public:
  IntoTandem() = default;
  IntoTandem(const IntoTandem& other) = default;

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!IsPlayer(other)) return;
    PlaygroundType::OnTriggerEnter(other);
    if (auto* lobby = UI::PlimoraUIManager::Instance().RequestGetUI<OLULobbyUI>(true))
      if (TandemLobbyUI* rooms = lobby->ShowTandemLobbyUI()) rooms->EnterLobby().Forget();
  }
};

}  // namespace Plimora
