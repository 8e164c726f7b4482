// IntoTivra: the entrance of the Tivra drama house in the studio lobby: walking into it opens the
// house's room list. Owned by its GameObject with the trigger; main thread only.
#pragma once

#include "plimora/games/PlaygroundType.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/OLULobbyUI.h"

namespace Plimora {

class IntoTivra : public PlaygroundType {
 public:
  IntoTivra() = default;
  IntoTivra(const IntoTivra& other) = default;

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!IsPlayer(other)) return;
    PlaygroundType::OnTriggerEnter(other);
    if (auto* lobby = UI::PlimoraUIManager::Instance().RequestGetUI<OLULobbyUI>(true))
      if (TivraLobbyUI* rooms = lobby->ShowTivraLobbyUI()) rooms->EnterLobby().Forget();
  }
};

}  // namespace Plimora
