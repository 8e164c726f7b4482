// GamesDevBackendTesting: the games' screens against the dev backend's own coins, ads and missions
// (the default profile's user, 1500 coins, signed in): a scene with the UI manager's canvases, the
// default bundle as it ships and the client root made from the shipped template with its coin
// counter loaded. Tests only; main thread.
#pragma once

#include <memory>

#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/core/Client.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/games/UserPoint.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora::Testing {

class GamesDevBackendTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    GamesBlueprints::Register();
    NPCDialogUI::RegisterTemplate();
    bundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(bundle, nullptr);
    LoadSceneWithPopups();
    SignInAndSettle();
    client = Plimora::Client::Instance();
    SettleRequests();
    counter = UserPoint::Instance();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(TickUntil([&] { return counter->CurrentPoint() > 0; }));
    backend.ClearRecorded();
  }
  void TearDown() override {
    Plimora::Client::ClearNow();
    if (bundle) bundle->Unload(true);
    NetworkManagerTest::TearDown();
  }

  static int CoinEffects() { return static_cast<int>(LiveCoinEffects().size()); }

  std::shared_ptr<Engine::AssetBundle> bundle;
  Plimora::Client* client = nullptr;
  UserPoint* counter = nullptr;
};

}  // namespace Plimora::Testing
