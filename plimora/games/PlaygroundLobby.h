// PlaygroundLobby: an entrance that opens the playground screen at once when the player walks in.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/PlaygroundLobbyUI.h"
#include "plimora/games/PlaygroundType.h"

namespace Plimora {

class PlaygroundLobby : public PlaygroundType {
 public:
  PlaygroundLobby() = default;
  PlaygroundLobby(const PlaygroundLobby& other) = default;

  void OnTriggerEnterEvent() override {
    PlaygroundType::OnTriggerEnterEvent();
    const Engine::GameObject* original =
        ResourceManager::Load<Engine::GameObject>(PlaygroundLobbyUI::kBlueprintPath, ".blueprint");
    if (!original) return;
    _uiObject = Engine::Instantiate(original);
    _uiObject->SetActive(true);
  }
};

}  // namespace Plimora
