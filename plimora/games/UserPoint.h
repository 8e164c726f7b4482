// UserPoint: the coin counter of the in-space overlay. So far only its lookup, reloading the balance
// and the opening of the coin history with the balance it holds; granting and spending coins come
// with the games' own work. Lives on the client root's coin overlay, owned by its GameObject; main
// thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "plimora/backend/CoinRecords.h"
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
  // Reloads the balance from the backend; callers do not wait for it.
  void LoadUserPointData() { Reload(this).Forget(); }

  void OnClickUserPointUI() {
    Network::NetworkManager::Instance()->CreateUserMenuUsage(kMCoinMenuCode);
    if (auto* history = UI::PlimoraUIManager::Instance().RequestGetUI<MCoinHistoryUI>(true))
      history->SetCurrentPoint(_currentPoint);
  }

 private:
  static Engine::Task<> Reload(Engine::Ref<UserPoint> self) {
    std::optional<Network::MCoin> coin = co_await Network::MiboNetworkManager::Instance().GetMCoin();
    if (self && coin) self->_currentPoint = coin->userMCoin;
  }

  static inline Engine::Ref<UserPoint> _instance;
  std::int32_t _currentPoint = 0;
};

}  // namespace Plimora
