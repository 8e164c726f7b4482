// MiboShopIndoorChangeFloor: the shop building's stairs: moving between the clothes floor and the
// trend floor logs the floor as the space in use ("2113", "2114") as the move starts. Owned by its
// GameObject; main thread only.
#pragma once

#include "plimora/backend/NetworkManager.h"
#include "plimora/world/IndoorChangeFloorBase.h"

namespace Plimora {

class MiboShopIndoorChangeFloor : public IndoorChangeFloorBase {
 public:
  static constexpr const char* kFirstFloorSpace = "2113";
  static constexpr const char* kSecondFloorSpace = "2114";

  MiboShopIndoorChangeFloor() = default;
  MiboShopIndoorChangeFloor(const MiboShopIndoorChangeFloor& other) = default;

 protected:
  void OnMoveToFirstFloor() override { LogSpace(kFirstFloorSpace); }
  void OnMoveToSecondFloor() override { LogSpace(kSecondFloorSpace); }

 private:
  static void LogSpace(const char* code) {
    if (auto* client = Network::NetworkManager::GetInstance()) client->CreateUserSpaceUsage(code);
  }
};

}  // namespace Plimora
