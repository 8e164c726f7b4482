// PlaygroundUITriggerArea: a volume whose scene events show the playground screen, take it away when
// it is shown, or take it away for good. Owned by its GameObject, beside its trigger; main thread only.
#pragma once

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/PlaygroundLobbyUI.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class PlaygroundUITriggerArea : public TriggerArea {
 public:
  PlaygroundUITriggerArea() = default;
  PlaygroundUITriggerArea(const PlaygroundUITriggerArea& other) : TriggerArea(other) {}

  PlaygroundLobbyUI* CurrentLobby() const { return _currentLobby.get(); }

  void OnShowPlaygroundUI() {
    if (_currentLobby) {
      OnDestroyPlaygroundUI();
      return;
    }
    const Engine::GameObject* original =
        ResourceManager::Load<Engine::GameObject>(PlaygroundLobbyUI::kBlueprintPath, ".blueprint");
    if (!original) return;
    Engine::GameObject* made = Engine::Instantiate(original);
    made->SetActive(true);
    _currentLobby = made->GetComponent<PlaygroundLobbyUI>();
    if (Client* client = Client::GetInstance())
      if (PlayerControlUI* joystick = client->PlayerControlUI()) joystick->OnStopDragging();
  }
  void OnDestroyPlaygroundUI() {
    if (_currentLobby) Engine::Destroy(_currentLobby->gameObject());
    _currentLobby = nullptr;
  }

 private:
  Engine::Ref<PlaygroundLobbyUI> _currentLobby;
};

}  // namespace Plimora
