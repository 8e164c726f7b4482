// The pet operations of the awaitable client: registering the user's pet, changing its name, kind
// and flags, reading it back, and storing its worn items.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

// An empty slot (0) is left out of the form: a save adds or changes items, never empties a slot.
QueryField PetItemField(std::string key, std::int32_t seqNo) {
  return {std::move(key), seqNo != 0 ? std::optional<std::string>(std::to_string(seqNo)) : std::nullopt};
}

}  // namespace

Awaitable<ResCreatePetInfo> MiboNetworkManager::CreatePetInfo(OptionalText petName, OptionalText petTypeCode,
                                                              OptionalText petUserCallName, OnErrorAction onError) {
  QueryParameters fields{{"petName", std::move(petName)},
                         {"petTypeCode", std::move(petTypeCode)},
                         {"petUserCallName", std::move(petUserCallName)}};
  co_return co_await Endpoint::Result<ResCreatePetInfo>(Path(NetworkAPI::CreatePetInfo), std::move(fields),
                                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetPetInfo(OptionalText petName, OptionalText petTypeCode,
                                                  OptionalText petUserCallName, OptionalText petInitialTalkYn,
                                                  OptionalText petActivateYn, OnErrorAction onError) {
  QueryParameters fields{{"petName", std::move(petName)},
                         {"petTypeCode", std::move(petTypeCode)},
                         {"petUserCallName", std::move(petUserCallName)},
                         {"petInitialTalkYn", std::move(petInitialTalkYn)},
                         {"petActivateYn", std::move(petActivateYn)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetPetInfo), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

// Always the signed-in user's own pet.
Awaitable<ResGetPetInfo> MiboNetworkManager::GetPetInfo(OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo()};
  co_return co_await Endpoint::Result<ResGetPetInfo>(Path(NetworkAPI::GetPetInfo), std::move(fields),
                                                     userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetPetFashion(std::int32_t petCollarAssetSeqNo, std::int32_t petCapAssetSeqNo,
                                                     std::int32_t petClothAssetSeqNo, std::int32_t petShoesAssetSeqNo,
                                                     OnErrorAction onError) {
  QueryParameters fields{PetItemField("petCollarAssetSeqNo", petCollarAssetSeqNo),
                         PetItemField("petCapAssetSeqNo", petCapAssetSeqNo),
                         PetItemField("petClothAssetSeqNo", petClothAssetSeqNo),
                         PetItemField("petShoesAssetSeqNo", petShoesAssetSeqNo)};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetPetFashion), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
