// The secret-room operations of the awaitable client: which thread occupies each of the campus secret
// room's three rooms, read and set (the threads themselves are board 2's).
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {

using namespace FormFields;

namespace {

constexpr int kSecretRoomCount = 3;

// A room without a thread, or without a record, is a fresh empty one.
SecretRoomThread SecretRoomOrEmpty(const std::optional<SecretRoomThread>& room) {
  return room && room->IsOccupied() ? *room : SecretRoomThread();
}

}  // namespace

Awaitable<std::vector<SecretRoomThread>> MiboNetworkManager::GetSecretRoomThreadList(OnErrorAction onError) {
  std::optional<SecretRoomThreadInfo> info =
      co_await Endpoint::Result<SecretRoomThreadInfo>(Path(NetworkAPI::GetSecretRoomThreadList), std::nullopt,
                                                      userData.accessToken(), std::move(onError), Refusal::Absorb);
  if (!info) co_return std::nullopt;
  co_return std::vector<SecretRoomThread>{SecretRoomOrEmpty(info->secretRoomThread1),
                                          SecretRoomOrEmpty(info->secretRoomThread2),
                                          SecretRoomOrEmpty(info->secretRoomThread3)};
}

Engine::Task<bool> MiboNetworkManager::SetSecretRoomThreadInfo(std::int32_t roomNo, std::int32_t threadSeqNo,
                                                               OptionalText secretRoomThreadExpiryDatetime,
                                                               OnErrorAction onError) {
  QueryParameters fields{Number("secretRoomBoardSeqNo", static_cast<std::int32_t>(BoardType::SercretRoomBoard))};
  for (int slot = 0; slot < kSecretRoomCount; ++slot) {
    const std::string number = std::to_string(slot + 1);
    if (slot != roomNo) {
      fields.push_back({"secretRoomThreadSeqNo" + number, std::string()});
      fields.push_back({"secretRoomThreadExpiryDatetime" + number, std::string()});
      continue;
    }
    fields.push_back(
        {"secretRoomThreadSeqNo" + number, threadSeqNo == -1 ? std::string() : std::to_string(threadSeqNo)});
    fields.push_back({"secretRoomThreadExpiryDatetime" + number, secretRoomThreadExpiryDatetime});
  }
  co_return co_await Endpoint::AcceptedText(Path(NetworkAPI::SetSecretRoomThread), std::move(fields),
                                            userData.accessToken(), std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
