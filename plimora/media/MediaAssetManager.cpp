/*
 * Fetches, caches and changes the media that in-world screens show. A cached read enters the gate
 * of its kind, looks in the matching map and asks the backend only on a miss. A change creates or
 * replaces the asset, refreshes the list that holds it, raises the update event and, on a
 * session's host, sends the screen call. Only successful answers enter the maps. Coroutines that
 * use the maps after a wait first test a Ref to the service, because it can be destroyed in the
 * meantime.
 */
#include "plimora/media/MediaAssetManager.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MediaDataExtensions.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionHelper.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

Network::MiboNetworkManager& MediaBackend() { return Network::MiboNetworkManager::Instance(); }

// With no session manager this device does not count as a host, so nothing is sent.
bool IsSessionHost() {
  SessionManager* sessions = SessionManager::GetInstance();
  return sessions && sessions->Mode() == SessionManager::SessionMode::Host;
}

// Every entry of the folder but the one file it keeps.
void RemoveAllBut(const std::filesystem::path& folder, const std::filesystem::path& keep) {
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and an entry that cannot be removed does not stop the others from being tried.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path() != keep) std::filesystem::remove_all(entry.path(), error);
  }
}

}  // namespace

Engine::Task<std::optional<Network::MediaAssetData>> MediaAssetManager::GetMyMediaAssetList(SpaceState spaceState) {
  const std::int32_t user = SessionHelper::VisitUserSeq();
  const Engine::Ref<MediaAssetManager> self(this);
  // The pass lives until the coroutine ends, so it covers the fetch as well as the lookup. When
  // two screens ask for the same user in one frame, the second waits, then finds the list the
  // first one stored, and one request serves both.
  MediaRequestGate::Pass pass = co_await _waitForGetMyMediaAssetList.Enter();
  if (!self) co_return std::nullopt;
  // Kept per user: a town screen finds the list its owner's home screens fetched.
  if (auto cached = myMediaAssestDic.find(user); cached != myMediaAssestDic.end()) co_return cached->second;
  // The update enters no gate of its own. If it took this one, it would wait for the pass held
  // here and never finish.
  co_return co_await UpdateMyMediaAssetList(spaceState);
}

Engine::Task<std::optional<Network::MediaAssetData>> MediaAssetManager::GetCurrentSpaceMediaAssetList(
    SpaceState spaceState) {
  const Engine::Ref<MediaAssetManager> self(this);
  MediaRequestGate::Pass pass = co_await _waitForGetCurrentSpaceMediaAssetList.Enter();
  if (!self) co_return std::nullopt;
  // The lookup comes after the gate, not before it, so that a caller who had to wait sees what the
  // caller ahead of it stored.
  if (auto cached = currentSpaceMediaAssestDic.find(spaceState); cached != currentSpaceMediaAssestDic.end())
    co_return cached->second;
  std::optional<MediaAssetData> list = co_await MediaBackend().GetSpaceMediaAsset(spaceState);
  if (!self) co_return std::nullopt;
  // An answered list is kept even when it holds no assets; only a missing answer leads to another
  // request next time.
  if (list) currentSpaceMediaAssestDic[spaceState] = *list;
  co_return list;
}

Engine::Task<std::optional<std::vector<Network::ExhibitionRoomInfo>>> MediaAssetManager::GetExhibitionRoomList(
    ExhibitionType type) {
  const Engine::Ref<MediaAssetManager> self(this);
  MediaRequestGate::Pass pass = co_await _waitForExhibitionAssetList.Enter();
  if (!self) co_return std::nullopt;
  // Nothing here refreshes or drops an exhibition's entry, so the first successful answer serves
  // every later call for that type.
  if (auto cached = exhibitionMediaAssestDic.find(type); cached != exhibitionMediaAssestDic.end())
    co_return cached->second;
  std::optional<std::vector<ExhibitionRoomInfo>> list = co_await MediaBackend().GetExhibitionRoom(type);
  if (!self) co_return std::nullopt;
  if (list) exhibitionMediaAssestDic[type] = *list;
  co_return list;
}

Engine::Task<std::optional<Network::MediaAssetData>> MediaAssetManager::UpdateMyMediaAssetList(SpaceState spaceState) {
  // Read before the wait, so the answer is stored under the user it was requested for even if the
  // visited user changes meanwhile.
  const std::int32_t user = SessionHelper::VisitUserSeq();
  // The service may go (a sign-out, the app's end) while the answer is on its way.
  const Engine::Ref<MediaAssetManager> self(this);
  std::optional<MediaAssetData> list = co_await MediaBackend().GetMyMediaAssetList(user, spaceState);
  if (!self) co_return std::nullopt;
  // A failed fetch is not kept, or the user's screens would stay empty for the rest of the run.
  if (list) myMediaAssestDic[user] = *list;
  co_return list;
}

Engine::Task<std::optional<Network::MediaAssetData>> MediaAssetManager::UpdateSpaceMediaAssetList(
    SpaceState spaceState) {
  // Nothing is stored here; GetRecentMediaData puts the public list in the cache itself. No member
  // is touched after the wait, so no Ref is needed.
  co_return co_await MediaBackend().GetSpaceMediaAsset(spaceState);
}

// A missing list and a list without the asset give the same empty result.
std::optional<Network::MediaData> MediaAssetManager::FindAsset(const std::optional<MediaAssetData>& list,
                                                               std::int32_t mediaSeqNo) {
  if (!list) return std::nullopt;
  auto found = std::find_if(list->assetLists.begin(), list->assetLists.end(),
                            [&](const MediaData& media) { return media.assetSeqNo == mediaSeqNo; });
  if (found == list->assetLists.end()) return std::nullopt;
  return *found;
}

Engine::Task<std::optional<Network::MediaData>> MediaAssetManager::GetRecentMediaData(std::int32_t mediaSeqNo,
                                                                                    SpaceState spaceState,
                                                                                    bool publicScreen) {
  const Engine::Ref<MediaAssetManager> self(this);
  std::optional<MediaAssetData> list;
  if (publicScreen) {
    list = co_await UpdateSpaceMediaAssetList(spaceState);
    if (!self) co_return std::nullopt;
    // Only the public branch stores here, since UpdateMyMediaAssetList has already stored the own
    // list. A failed refresh leaves the old entry in place.
    if (list) currentSpaceMediaAssestDic[spaceState] = *list;
  } else {
    list = co_await UpdateMyMediaAssetList(spaceState);
    if (!self) co_return std::nullopt;
  }
  // The search goes through the answer just received, not the cache. A failed refresh therefore
  // finds nothing and raises no event, even when an older cached list still holds the asset.
  std::optional<MediaData> media = FindAsset(list, mediaSeqNo);
  // Listeners get a local copy, so one that causes the maps to change cannot pull the record from
  // under the others. They run before the awaiting caller gets its result.
  if (media) updateMediaAssetEvent.Invoke(*media);
  co_return media;
}

std::optional<Network::MediaData> MediaAssetManager::CheckMediaData(bool publicScreen, SpaceState spaceState,
                                                                   std::int32_t screenNo) const {
  // Points into the map to avoid copying a whole list. It is used only within this call, and the
  // matching record is returned as a copy.
  const MediaAssetData* list = nullptr;
  if (publicScreen) {
    if (auto found = currentSpaceMediaAssestDic.find(spaceState); found != currentSpaceMediaAssestDic.end())
      list = &found->second;
  } else if (auto found = myMediaAssestDic.find(SessionHelper::VisitUserSeq()); found != myMediaAssestDic.end()) {
    list = &found->second;
  }
  if (!list) return std::nullopt;
  for (const MediaData& media : list->assetLists) {
    // Both parts must match: the own list is kept per user and can hold assets of several spaces,
    // so screen 1 may occur once in each of them. Of several matches the first in list order is
    // taken.
    if (media.assetSpaceState() == spaceState && media.assetScreenNo == screenNo) return media;
  }
  return std::nullopt;
}

Engine::Task<std::optional<Network::MediaData>> MediaAssetManager::PutOnScreen(AssetTypeCode type,
                                                                             std::optional<std::string> file,
                                                                             std::optional<std::string> link,
                                                                             SpaceState spaceState,
                                                                             std::int32_t screenNo, bool publicScreen) {
  const Engine::Ref<MediaAssetManager> self(this);
  std::int32_t assetSeqNo = 0;
  // The cache alone decides between replacing and creating. A list that has not been fetched yet
  // reads as an empty screen and leads to a new asset.
  if (std::optional<MediaData> existing = CheckMediaData(publicScreen, spaceState, screenNo)) {
    // The version sent is the current one; the backend gives the asset its next.
    const bool replaced = co_await MediaBackend().UpdateMediaAsset(existing->assetSeqNo, type, spaceState, screenNo,
                                                                  file, nullptr, std::nullopt,
                                                                  existing->assetVersionNo, std::nullopt, link);
    if (!replaced) co_return FailUpload();
    // A replaced asset keeps its number, so the refresh below looks for the same one; a new asset
    // brings its number in the backend's answer.
    assetSeqNo = existing->assetSeqNo;
  } else {
    std::optional<MediaData> uploaded = co_await MediaBackend().UploadMediaAsset(
        type, spaceState, screenNo, file, nullptr, std::nullopt, 1, std::nullopt, link);
    if (!uploaded) co_return FailUpload();
    assetSeqNo = uploaded->assetSeqNo;
  }
  if (!self) co_return std::nullopt;
  // The upload's own answer is not returned. The caller gets the record as the refreshed list has
  // it, including the version the backend gave it.
  co_return co_await UpdateMediaData(assetSeqNo, spaceState, publicScreen);
}

// A plain forwarder, not a coroutine: the path moves into PutOnScreen's own parameters, so nothing
// here has to outlive the call. The three file uploads differ only in the type code and leave the
// link empty.
Engine::Task<std::optional<Network::MediaData>> MediaAssetManager::UpdateImageToServer(std::string path,
                                                                                     SpaceState spaceState,
                                                                                     std::int32_t screenNo,
                                                                                     bool publicScreen) {
  return PutOnScreen(AssetTypeCode::Image, std::move(path), std::nullopt, spaceState, screenNo, publicScreen);
}

Engine::Task<std::optional<Network::MediaData>> MediaAssetManager::UpdateVideoToServer(std::string path,
                                                                                     SpaceState spaceState,
                                                                                     std::int32_t screenNo,
                                                                                     bool publicScreen) {
  return PutOnScreen(AssetTypeCode::Video, std::move(path), std::nullopt, spaceState, screenNo, publicScreen);
}

Engine::Task<std::optional<Network::MediaData>> MediaAssetManager::UpdatePDFToServer(std::string path,
                                                                                   SpaceState spaceState,
                                                                                   std::int32_t screenNo,
                                                                                   bool publicScreen) {
  return PutOnScreen(AssetTypeCode::PDF, std::move(path), std::nullopt, spaceState, screenNo, publicScreen);
}

// The reverse of the file uploads: the link is set and the file is empty.
Engine::Task<std::optional<Network::MediaData>> MediaAssetManager::UpdateYotubeToServer(std::string url,
                                                                                      SpaceState spaceState,
                                                                                      std::int32_t screenNo,
                                                                                      bool publicScreen) {
  return PutOnScreen(AssetTypeCode::URL, std::nullopt, std::move(url), spaceState, screenNo, publicScreen);
}

Engine::Task<std::optional<Network::MediaData>> MediaAssetManager::UpdateMediaData(std::int32_t mediaSeqNo,
                                                                                 SpaceState spaceState,
                                                                                 bool publicScreen) {
  std::optional<MediaData> media = co_await GetRecentMediaData(mediaSeqNo, spaceState, publicScreen);
  // The call goes out only when the refresh found the asset. On a device that is not the host the
  // change ends with the local event.
  if (media && IsSessionHost()) {
    // Without a guest manager the call is skipped, yet the caller still gets its media.
    if (SessionGuestManager* guests = SessionManager::Instance()->GuestManager())
      guests->UpdateScreenRpc(mediaSeqNo, static_cast<std::int32_t>(spaceState), publicScreen);
  }
  co_return media;
}

Engine::Task<MediaAssetManager::Texture> MediaAssetManager::GetTexture(std::string textureUrl, std::string fileName) {
  const Engine::Ref<MediaAssetManager> self(this);
  MediaRequestGate::Pass pass = co_await _waitFortexture.Enter();
  if (!self) co_return nullptr;
  // The key is the name alone. Two addresses asked for under one name give the picture that was
  // loaded first.
  if (auto cached = textureDictionary.find(fileName); cached != textureDictionary.end()) co_return cached->second;
  Texture texture = co_await MediaBackend().RequestTexture(std::move(textureUrl));
  // Unlike the lists, a picture that arrives after the service has gone is still handed to the
  // caller; only the caching is skipped.
  if (!self) co_return texture;
  // Only pictures are kept: a failed download is tried again by the next screen that asks.
  if (texture) textureDictionary[fileName] = texture;
  co_return texture;
}

Engine::Task<std::optional<std::filesystem::path>> MediaAssetManager::GetFilePath(MediaData mediaData,
                                                                                std::filesystem::path savePath) {
  std::filesystem::create_directories(savePath);
  Engine::Result<std::filesystem::path> filePath = Network::MediaDataExtensions::LocalPath(mediaData, savePath);
  if (!filePath) {
    Engine::Debug::LogError("[MediaAssetManager] " + filePath.status().ToString());
    co_return std::nullopt;
  }
  // The version is part of the local name, so an existing file is already the wanted one: clip.mov
  // at version 3, served as an mp4, is looked up as clip_3.mp4. A raised version changes the name
  // and leads to a download.
  if (std::filesystem::exists(*filePath)) co_return *filePath;
  // Downloaded beside the shown file, which goes only once the new one is whole.
  std::filesystem::path partial = *filePath;
  partial += ".download";
  // The download goes to a name such as clip_4.mp4.download, which the existence test above never
  // matches, so a broken transfer is not taken for a finished file.
  const bool downloaded = co_await MediaBackend().RequestFile(mediaData.assetFilePath.value_or(""), partial);
  std::error_code error;
  if (!downloaded) {
    std::filesystem::remove(partial, error);
    co_return std::nullopt;
  }
  // Both names lie in one folder, so the finished file gets its real name without being copied.
  std::filesystem::rename(partial, *filePath, error);
  if (error) {
    Engine::Debug::LogError("[MediaAssetManager] " + filePath->string() + ": " + error.message());
    std::filesystem::remove(partial, error);
    co_return std::nullopt;
  }
  // Runs last, when the new file is in place, and removes everything else in the folder. Each
  // screen therefore needs a savePath of its own; two screens sharing one would delete each
  // other's files.
  RemoveAllBut(savePath, *filePath);
  co_return *filePath;
}

Engine::Task<bool> MediaAssetManager::DeleteMediaAsset(std::int32_t assetSeqNo, SpaceState spaceState,
                                                      std::int32_t userSeqNo) {
  // The lists are dropped before the request goes out and stay dropped even if it fails; the next
  // read simply fetches them again. A user number of 0 leaves the own lists alone.
  RemoveSpaceDictionary(spaceState);
  if (userSeqNo != 0) myMediaAssestDic.erase(userSeqNo);
  co_return co_await MediaBackend().DeleteMediaAsset(assetSeqNo);
}

void MediaAssetManager::RemoveSpaceDictionary(SpaceState spaceState) {
  // Erasing a space that has no entry does nothing, so callers need not check first.
  if (spaceState != SpaceState::None) currentSpaceMediaAssestDic.erase(spaceState);
}

std::optional<Network::MediaData> MediaAssetManager::FailUpload() {
  Engine::Debug::Log("업로드 실패");
  return std::nullopt;
}

}  // namespace Plimora
