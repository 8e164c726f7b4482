// The group room and multiplay operations of the awaitable client: opening, listing and closing
// group rooms, the rooms of a shared space, and joining a town's multiplay as a guest.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

}  // namespace

Engine::Task<bool> MiboNetworkManager::CreateGroupRoom(OptionalText groupRoomName, OnErrorAction onError) {
  QueryParameters fields{{"groupRoomName", std::move(groupRoomName)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::CreateGroupRoom), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetGroupRoomListByPage> MiboNetworkManager::GetGroupRoomListByPage(std::int32_t pageNo,
                                                                                std::int32_t itemCountPage,
                                                                                OnErrorAction onError) {
  QueryParameters fields{Number("pageNo", pageNo), Number("itemCountPage", itemCountPage)};
  co_return co_await Endpoint::Result<ResGetGroupRoomListByPage>(Path(NetworkAPI::GetGroupRoomListByPage),
                                                                 std::move(fields), userData.accessToken(),
                                                                 std::move(onError), Refusal::Absorb);
}

// The signed-in user's own room; nothing names it.
Engine::Task<bool> MiboNetworkManager::DeleteGroupRoom(OnErrorAction onError) {
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::DeleteGroupRoom), std::nullopt, userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetMultiPlayRoomList> MiboNetworkManager::GetMultiPlayRoomList(std::int32_t spaceSeqNo,
                                                                            OnErrorAction onError) {
  QueryParameters fields{Number("spaceSeqNo", spaceSeqNo)};
  co_return co_await Endpoint::Result<ResGetMultiPlayRoomList>(Path(NetworkAPI::GetMultiPlayRoomList),
                                                               std::move(fields), userData.accessToken(),
                                                               std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetJoinMultiPlay(std::int32_t ownerUserSeqNo, OnErrorAction onError) {
  QueryParameters fields{Number("ownerUserSeqNo", ownerUserSeqNo)};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetJoinMultiPlay), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
