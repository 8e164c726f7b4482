// The space storage: the five decorated-home slots on the server, created on the server's request
// ("10611"), fetched with the download of every open slot's files into the local slots, uploaded,
// opened and closed.
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/backend/SpaceStorageArray.h"
#include "plimora/core/UserManager.h"
#include "plimora/editing/DecoratedHomeInfo.h"
#include "plimora/editing/HomeJsonManager.h"

namespace Plimora::Network {

void NetworkManager::CreateSpaceStorage(std::function<void()> onSuccess, std::function<void()> onFailure) {
  Post("Space/CreateSpaceStorage", GetQuery({"userSeqNo", _userSeqNo}),
       NetworkManagerAdapters::SuccessNotifier(std::move(onSuccess)),
       NetworkManagerAdapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetSpaceStorage(std::function<void()> onSuccess, std::function<void()> onFailure) {
  Engine::Ref<NetworkManager> self(this);
  OnTypedSuccess<GetSpaceStorageResult> fetched = [self, onSuccess](const GetSpaceStorageResult& result) {
    if (!self) return;
    UserManager::Instance()->FetchSpacestorage(result);
    self->StartCoroutine(self->DownloadSpaceStorageRoutine(result));
    if (onSuccess) onSuccess();
  };
  StartCoroutine(PostRoutine<GetSpaceStorageResult>(
      "Space/GetSpaceStorage", GetQuery({"userSeqNo", _userSeqNo}), std::move(fetched),
      NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), true, true));
}

// One slot after the other; a file that fails leaves its slot as it was and the routine goes on.
Engine::Routine NetworkManager::DownloadSpaceStorageRoutine(GetSpaceStorageResult result) {
  const SpaceStorageArray slots(result);
  const std::filesystem::path folder = HomeJsonManager::DecoratedFolderPath();
  for (int slot = 0; slot < SpaceStorageArray::kSlots; ++slot) {
    const SpaceStorage& storage = slots.spaceStorages[slot];
    const std::string filePath = storage.spaceStorageFilePath.value_or("");
    if (!storage.IsOpen() || filePath.empty()) {
      if (HomeJsonManager::IsExistDecoratedHomeFile(slot)) HomeJsonManager::DeleteDecoratedHomeFile(slot);
      if (!storage.IsOpen()) continue;
    } else {
      auto done = std::make_shared<bool>(false);
      auto finish = [done] { *done = true; };
      auto write = [slot](const DecoratedHomeInfo& info) {
        (void)HomeJsonManager::DownLoadDecorateHomeFile(slot, Engine::Json::ToJson(info));
      };
      if (Engine::Result<std::string> address = DownloadAddress(filePath)) {
        DownloadBuffer<DecoratedHomeInfo>(std::move(*address), std::move(write), finish, finish);
        co_await Engine::WaitUntil([&] { return *done; });
      } else {
        Engine::Debug::LogError("[GetSpaceStorage] " + address.status().ToString());
      }
    }
    const std::string imagePath = storage.spaceStorageImageFilePath.value_or("");
    if (imagePath.empty()) continue;
    auto done = std::make_shared<bool>(false);
    DownloadFile(imagePath, "Decorated_" + std::to_string(slot), folder,
                 [done](const std::filesystem::path&) { *done = true; }, [done] { *done = true; }, ".png");
    co_await Engine::WaitUntil([&] { return *done; });
  }
  HomeJsonManager::Instance()->LoadDecoratedInfo();
}

void NetworkManager::SetSpaceStorage(int spaceStorageNo, std::string spaceData,
                                     std::optional<Engine::Bytes> spaceThumbNail, std::function<void()> onSuccess,
                                     std::function<void()> onFailure) {
  const std::string slot = std::to_string(spaceStorageNo);
  Engine::WebForm form = GetQuery({"userSeqNo", _userSeqNo, "spaceStorageNo", slot});
  if (spaceThumbNail && !spaceData.empty()) {
    form.AddBinaryData("spaceStorageFile", Engine::Bytes(spaceData.begin(), spaceData.end()), slot + "_space.space");
    form.AddBinaryData("spaceStorageImageFile", std::move(*spaceThumbNail), _userSeqNo + "_" + slot + ".png");
  }
  Post("Space/SetSpaceStorage", std::move(form), NetworkManagerAdapters::SuccessNotifier(std::move(onSuccess)),
       NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), true, true);
}

void NetworkManager::SetSpaceStorageOpen(int spaceStorageNo, std::function<void()> onSuccess,
                                         std::function<void()> onFailure) {
  Post("Space/SetSpaceStorageOpen",
       GetQuery({"userSeqNo", _userSeqNo, "spaceStorageNo", std::to_string(spaceStorageNo)}),
       NetworkManagerAdapters::SuccessNotifier(std::move(onSuccess)),
       NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), true, true);
}

void NetworkManager::DeleteSpaceStorageOpen(int spaceStorageNo, std::function<void()> onSuccess,
                                            std::function<void()> onFailure) {
  Post("Space/DeleteSpaceStorageOpen",
       GetQuery({"userSeqNo", _userSeqNo, "spaceStorageNo", std::to_string(spaceStorageNo)}),
       NetworkManagerAdapters::SuccessNotifier(std::move(onSuccess)),
       NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), true, true);
}

}  // namespace Plimora::Network
