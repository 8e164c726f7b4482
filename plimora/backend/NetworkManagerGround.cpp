// The grounds of a user: the list, held as the current one and, for the signed-in user, apart as the
// own one; the download of one ground file and of a whole list into the owner's home folder.
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/backend/NetworkManagerGroundCodes.h"
#include "plimora/backend/RequestExchange.h"
#include "plimora/editing/HomeJsonManager.h"

namespace Plimora::Network {
namespace {

// Fetches a user's ground list, keeps it in the manager and writes ground files to disk.
// GetGroundList passes a received list to HoldGroundList before the caller's callback runs, so the
// callback already sees the new state. A family ground is the first entry whose type code equals
// kFamilyGroundTypeCode. The download methods end in DownloadGroundInto, which succeeds only when
// the file was written as well as fetched. DownloadFamilyTwinHome reads the held family ground, so
// the signed-in user's list must have been fetched before it.
std::optional<GroundServerData> FirstFamilyGround(const std::optional<GetGroundListResult>& list) {
  if (!list) return std::nullopt;
  for (const GroundServerData& ground : list->groundResult)
    if (ground.groundTypeCode.value_or("") == kFamilyGroundTypeCode) return ground;
  return std::nullopt;
}

}  // namespace

// The current list follows whichever user was asked for last, while the own list changes only for
// the signed-in user. Visiting user 2000 thus replaces _currentGroundList and leaves _myGroundList
// alone. A nullopt list clears the matching family ground too.
void NetworkManager::HoldGroundList(const std::string& userSeqNo, std::optional<GetGroundListResult> list) {
  if (IsSignIn() && userSeqNo == _userSeqNo) {
    _myGroundList = list;
    _myFamilyGroundData = FirstFamilyGround(list);
  }
  _familyGroundData = FirstFamilyGround(list);
  // The move comes last because the lines above still read the list.
  _currentGroundList = std::move(list);
}

void NetworkManager::GetGroundList(const std::string& userSeqNo, OnGroundList onSuccess, OnFailure onFailure) {
  Engine::Ref<NetworkManager> self(this);
  // The callbacks outlive this call, so they copy userSeqNo, which is only a reference here, and
  // test self before using it.
  OnGroundList held = [self, userSeqNo, onSuccess](const GetGroundListResult& list) {
    if (self) self->HoldGroundList(userSeqNo, list);
    if (onSuccess) onSuccess(list);
  };
  OnFailure failed = [self, userSeqNo, onFailure](const std::string& replyText) {
    // Only the "10604" answer means that the user has no grounds and empties the held list. After
    // another failure the last known list stays. The caller gets the reply text in both cases.
    if (self && GroundCodes::ReplyCode(replyText) == GroundCodes::kNoGround) self->HoldGroundList(userSeqNo, std::nullopt);
    if (onFailure) onFailure(replyText);
  };
  StartCoroutine(PostRoutine<GetGroundListResult>("Space/GetGroundList", GetQuery({"userSeqNo", userSeqNo}),
                                                  std::move(held), std::move(failed), true, true));
}

void NetworkManager::DownloadGround(std::string url, std::string groundFileName, std::function<void()> onSuccess,
                                    std::function<void()> onFailure) {
  DownloadGroundInto(std::move(url), std::move(groundFileName), HomeJsonManager::HomeFolderPath(),
                     std::move(onSuccess), std::move(onFailure));
}

void NetworkManager::DownloadGroundInto(std::string url, std::string groundFileName, std::filesystem::path folder,
                                        std::function<void()> onSuccess, std::function<void()> onFailure) {
  Engine::Result<std::string> address = DownloadAddress(url);
  // A refused address calls onFailure before this method returns, so a caller must be ready for a
  // callback during the call itself.
  if (!address) {
    Engine::Debug::LogError("[DownloadGround] " + address.status().ToString());
    if (onFailure) onFailure();
    return;
  }
  // Shared by the two lambdas below: write stores whether the file was saved, finished reads it.
  // It starts as false, so a download that saved nothing counts as failed.
  auto written = std::make_shared<bool>(false);
  auto write = [written, folder, groundFileName](const GroundTwinServerData& data) {
    *written = HomeJsonManager::DownLoadFile(data, groundFileName, folder).ok();
  };
  // Copies onFailure, since the original is moved into DownloadBuffer below for failures of the
  // download itself.
  auto finished = [written, onSuccess, onFailure] {
    if (*written) {
      if (onSuccess) onSuccess();
    } else if (onFailure) {
      onFailure();
    }
  };
  DownloadBuffer<GroundTwinServerData>(std::move(*address), std::move(write), std::move(finished),
                                       std::move(onFailure));
}

void NetworkManager::DownloadTargetUserGrounds(const std::string& targetUserSeqNo, std::function<void()> onSuccess,
                                               std::function<void()> onFailure) {
  std::optional<std::filesystem::path> folder = HomeFolderOf(targetUserSeqNo);
  if (!folder) {
    if (onFailure) onFailure();
    return;
  }
  Engine::Ref<NetworkManager> self(this);
  // From here on only onSuccess is passed along: onFailure covers a missing folder or a failed
  // list request, not single grounds.
  OnGroundList fetched = [self, folder = *folder, onSuccess](const GetGroundListResult& list) {
    if (self) self->StartCoroutine(self->DownloadGroundsRoutine(list, folder, onSuccess));
  };
  GetGroundList(targetUserSeqNo, std::move(fetched), NetworkManagerAdapters::FailureNotifier(onFailure));
}

void NetworkManager::DownloadMyGrounds(std::function<void()> onSuccess, std::function<void()> onFailure) {
  DownloadTargetUserGrounds(_userSeqNo, std::move(onSuccess), std::move(onFailure));
}

// One indicator for the whole batch; a ground that fails does not stop the others.
Engine::Routine NetworkManager::DownloadGroundsRoutine(GetGroundListResult list, std::filesystem::path folder,
                                                       std::function<void()> onSuccess) {
  IndicatorHold indicator = IndicatorHold::Acquire();
  isDownloadGroundBufferUI = true;
  // The list is a by-value parameter and so lives in the coroutine frame, which keeps ground valid
  // across the wait in each round.
  for (const GroundServerData& ground : list.groundResult) {
    // A fresh flag for each ground, set on success and on failure alike. If the address is
    // refused, finish has already run when the wait begins, and the loop goes straight on.
    auto done = std::make_shared<bool>(false);
    auto finish = [done] { *done = true; };
    DownloadGroundInto(ground.groundFilePath.value_or(""), ground.groundName.value_or(""), folder, finish, finish);
    // By reference: g++ 12 destroys a capturing temporary of a co_await twice.
    co_await Engine::WaitUntil([&] { return *done; });
  }
  indicator.Release();
  // Cleared before onSuccess, so the callback finds the batch marked as over.
  isDownloadGroundBufferUI = false;
  if (onSuccess) onSuccess();
}

void NetworkManager::DownloadFamilyTwinHome(std::function<void()> onSuccess, std::function<void()> onFailure) {
  if (!_myFamilyGroundData) {
    Engine::Debug::LogError("[DownloadFamilyTwinHome] no family ground held");
    if (onFailure) onFailure();
    return;
  }
  DownloadGround(_myFamilyGroundData->groundFilePath.value_or(""), _myFamilyGroundData->groundName.value_or(""),
                 std::move(onSuccess), std::move(onFailure));
}

}  // namespace Plimora::Network
