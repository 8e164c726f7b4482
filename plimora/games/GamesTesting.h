// GamesTesting: what the coin and mission tests share: the callback client's fixture signed in on the
// dev backend, a scene with the UI manager's canvases, the client root made from the shipped template
// with the games' parts, and a coin store on the backend (balance, grants by usage code, history),
// scripted unless a test leaves the balance to the profile.
// Tests only; main thread.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystem.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/Client.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/games/UserPoint.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora::Testing {

// The coin effects standing in the scene now.
inline std::vector<Engine::ParticleSystem*> LiveCoinEffects() {
  std::vector<Engine::ParticleSystem*> live;
  for (Engine::ParticleSystem* effect : Engine::FindObjectsOfType<Engine::ParticleSystem>(true))
    if (effect->gameObject()->name().starts_with("point_coin") &&
        !effect->transform()->IsChildOf(Engine::Blueprints::holder()))
      live.push_back(effect);
  return live;
}

class GamesTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    GamesBlueprints::Register();
    defaultBundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(defaultBundle, nullptr);
    backend.Handle("Usage/CreateUserMenuUsage", [](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok"); });
    if (scriptCoins) ScriptCoins();
    LoadSceneWithPopups();
    SignInAndSettle();
    Plimora::Client::Instance();
    SettleRequests();
    backend.ClearRecorded();
  }
  void TearDown() override {
    Plimora::Client::ClearNow();
    if (defaultBundle) defaultBundle->Unload(true);
    NetworkManagerTest::TearDown();
  }

  void SetBalance(int coins) {
    if (!scriptCoins) return backend.TEST_SetCoins(kUserSeqNo, coins);
    std::lock_guard lock(mutex_);
    balance_ = coins;
  }
  // What the backend grants (or, negative, charges) for a usage type code.
  void Grant(const std::string& usageTypeCode, int coins) {
    std::lock_guard lock(mutex_);
    grants_[usageTypeCode] = coins;
  }
  // Takes the coins when the balance covers them, as the backend charges a purchase.
  bool Charge(int coins) {
    std::lock_guard lock(mutex_);
    if (balance_ < coins) return false;
    balance_ -= coins;
    return true;
  }
  // The counter on the client root, loaded with the backend's balance.
  UserPoint* LoadedCounter(int coins) {
    SetBalance(coins);
    UserPoint* counter = UserPoint::Instance();
    EXPECT_NE(counter, nullptr);
    if (!counter) return nullptr;
    counter->LoadUserPointData();
    EXPECT_TRUE(TickUntil([&] { return counter->CurrentPoint() == coins; }));
    SettleRequests();
    backend.ClearRecorded();
    return counter;
  }
  static std::vector<Engine::ParticleSystem*> LiveCoinEffects() { return Testing::LiveCoinEffects(); }
  static int CoinEffects() { return static_cast<int>(LiveCoinEffects().size()); }

  std::shared_ptr<Engine::AssetBundle> defaultBundle;
  // Off (before SetUp), the profile's own coin store keeps the balance and the purchases charge it.
  bool scriptCoins = true;
  static constexpr int kUserSeqNo = 1001;

 private:
  void ScriptCoins() {
    backend.Handle("MCoin/GetMCoin", [this](const Dev::RecordedRequest&) { return Balance(); });
    backend.Handle("MCoin/GetOrUseMCoin", [this](const Dev::RecordedRequest& request) {
      std::lock_guard lock(mutex_);
      const auto grant = grants_.find(request.Field("usageTypeCode").value_or(""));
      if (grant == grants_.end()) return Dev::Reply::Envelope(11151, "unknown usage");
      balance_ += grant->second;
      return Dev::Reply::Envelope(200, "ok", {{"userMCoin", balance_}, {"userSeqNo", kUserSeqNo}});
    });
  }
  Dev::Reply Balance() {
    std::lock_guard lock(mutex_);
    return Dev::Reply::Envelope(200, "ok", {{"userMCoin", balance_}, {"userSeqNo", kUserSeqNo}});
  }

  std::mutex mutex_;
  int balance_ = 0;
  std::map<std::string, int> grants_;
};

}  // namespace Plimora::Testing
