// MinigameTesting: the realtime session fixture with the minigames' screens as they ship: the
// client root and the minigame templates registered, the default bundle in, and helpers that open a
// room lobby and read its cells. Tests only; main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/games/MinigameBlueprints.h"
#include "plimora/games/MinigameLobbyUI.h"
#include "plimora/session/LobbyTesting.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora::Testing {

class MinigameTest : public LobbyTest {
 protected:
  void SetUp() override {
    // Before the UI manager is made, so that its popup list holds the minigames' popup.
    MinigameBlueprints::Register();
    LobbyTest::SetUp();
    GamesBlueprints::Register();
    MinigameBlueprints::Register();
    bundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(bundle, nullptr);
    Client::Instance();
  }
  void TearDown() override {
    Client::ClearNow();
    if (bundle) bundle->Unload(true);
    LobbyTest::TearDown();
  }

  template <class TLobby>
  TLobby* OpenLobby(const std::string& enterScene, SpawnSetting* spawnSetting = nullptr) {
    Engine::GameObject* made = Engine::Instantiate(ResourceManager::Load<Engine::GameObject>(TLobby::kBlueprintPath, ".blueprint"));
    made->SetActive(true);
    auto* lobby = made->GetComponent<TLobby>();
    lobby->Init(nullptr, enterScene, spawnSetting);
    return lobby;
  }
  // The cell of the slot once it shows what the predicate waits for.
  template <class TCell, class Pred>
  TCell* CellWhen(const MinigameLobbyUI& lobby, std::int32_t slot, Pred pred) {
    TCell* found = nullptr;
    TickUntil([&] {
      Engine::GameObject* object = lobby.RoomCellObject(slot);
      found = object ? object->GetComponent<TCell>() : nullptr;
      return found && pred(*found);
    });
    return found;
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
};

}  // namespace Plimora::Testing
