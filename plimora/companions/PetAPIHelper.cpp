/*
 * Turns pet records into backend requests and the replies back into records or a plain success
 * flag. Each coroutine awaits at most one call on the shared MiboNetworkManager, and nothing is
 * kept between calls. Values change form on the way out: the pet type goes as text and the two
 * flags as "Y" or "N".
 */
#include "plimora/companions/PetAPIHelper.h"

#include <string>

#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {
namespace {

const char* PetYesNo(bool value) { return value ? "Y" : "N"; }

}  // namespace

Engine::Task<std::optional<PetData>> PetAPIHelper::GetPetInfo() {
  std::optional<Network::ResGetPetInfo> info = co_await Network::MiboNetworkManager::Instance().GetPetInfo();
  if (!info) co_return std::nullopt;
  co_return PetData::FromPetInfo(*info);
}

Engine::Task<bool> PetAPIHelper::CreatePetInfo(std::optional<PetData> pet) {
  // A missing record still sends a request, filled from the defaults, whereas SetPetInfo and
  // SetPetFashion answer false without calling the backend.
  const PetData record = pet ? *pet : PetData::Default();
  std::optional<Network::ResCreatePetInfo> created = co_await Network::MiboNetworkManager::Instance().CreatePetInfo(
      record.petName, std::to_string(record.petType), record.petUserCallName);
  co_return created.has_value();
}

Engine::Task<bool> PetAPIHelper::SetPetInfo(std::optional<PetData> pet) {
  if (!pet) co_return false;
  co_return co_await Network::MiboNetworkManager::Instance().SetPetInfo(
      pet->petName, std::to_string(pet->petType), pet->petUserCallName, PetYesNo(pet->petInitialTalk),
      PetYesNo(pet->petActivate));
}

Engine::Task<bool> PetAPIHelper::SetPetFashion(std::optional<PetDecorationInfo> decoration) {
  if (!decoration || decoration->IsEmpty()) co_return false;
  co_return co_await Network::MiboNetworkManager::Instance().SetPetFashion(decoration->necklase, decoration->cap,
                                                                           decoration->cloth, decoration->shoes);
}

}  // namespace Plimora
