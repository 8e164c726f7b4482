// PetTalkDataManager: what the pet chat's steps share: the chat categories as the backend lists them
// and the one chosen. One per process, made on first use; main thread only.
//
//   std::optional<Network::CodeList> codes = co_await PetTalkDataManager::Instance().SetCategoryList();
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "plimora/backend/LobbyRecords.h"

namespace Plimora {

class PetTalkDataManager {
 public:
  static PetTalkDataManager& Instance();

  std::vector<std::string> PetCategoryList;  // in the backend's order
  std::string category;                      // chosen in the category step

  // Fetches code group 60; without an answer the list stays as it was and none is returned.
  Engine::Task<std::optional<Network::CodeList>> SetCategoryList();
};

}  // namespace Plimora
