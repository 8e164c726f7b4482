/*
 * Keeps the chat's shared category state and refreshes its names from the backend's code list.
 */
#include "plimora/companions/aichat/PetTalkDataManager.h"

#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

PetTalkDataManager& PetTalkDataManager::Instance() {
  static PetTalkDataManager instance;
  return instance;
}

Engine::Task<std::optional<Network::CodeList>> PetTalkDataManager::SetCategoryList() {
  std::optional<Network::CodeList> codes =
      co_await Network::MiboNetworkManager::Instance().GetCodeList(Network::GetCodeList::AINPCCategoryCode);
  if (!codes) co_return std::nullopt;
  std::vector<std::string> names;
  names.reserve(codes->codeList.size());
  // A code without a name still adds an empty entry, so index i here matches index i of the
  // returned codeList.
  for (const Network::Code& code : codes->codeList) names.push_back(code.codeName.value_or(""));
  PetCategoryList = std::move(names);
  co_return codes;
}

}  // namespace Plimora
