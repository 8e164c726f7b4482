// UserPoint: the coin counter of the in-space overlay: its lookup, the balance it holds (reloaded
// from the backend on request) and the opening of the coin history; granting and spending coins
// come with the games' own work. Lives on the client root's coin overlay, owned by its GameObject;
// main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "plimora/backend/CoinRecords.h"
#include "engine/async/Task.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/games/MCoinHistoryUI.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

class UserPoint : public Engine::Behaviour {
 public:
  static constexpr const char* kMCoinMenuCode = "2218";

  UserPoint() = default;
  UserPoint(const UserPoint& other) = default;

  // The counter among the loaded objects, active ones first; kept until it is destroyed.
  static UserPoint* Instance() {
    if (!_instance) _instance = Engine::FindObjectOfType<UserPoint>(false);
    if (!_instance) _instance = Engine::FindObjectOfType<UserPoint>(true);
    return _instance.get();
  }

  std::int32_t CurrentPoint() const { return _currentPoint; }
  bool CanUsePoint(std::int32_t amount) const { return _currentPoint >= amount; }
  // Started and not awaited; a failed fetch keeps the balance held.
  void LoadUserPointData() { FetchPoint(Engine::Ref<UserPoint>(this)).Forget(); }

  void OnClickUserPointUI() {
    Network::NetworkManager::Instance()->CreateUserMenuUsage(kMCoinMenuCode);
    if (auto* history = UI::PlimoraUIManager::Instance().RequestGetUI<MCoinHistoryUI>(true))
      history->SetCurrentPoint(_currentPoint);
  }

 private:
  static Engine::Task<> FetchPoint(Engine::Ref<UserPoint> self) {
    auto fetch = Network::MiboNetworkManager::Instance().GetMCoin();
    std::optional<Network::MCoin> coins = co_await std::move(fetch);
    if (self && coins) self->_currentPoint = coins->userMCoin;
  }

  static inline Engine::Ref<UserPoint> _instance;
  std::int32_t _currentPoint = 0;
};

}  // namespace Plimora
