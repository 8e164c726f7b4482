// MediaAssetManager: the media service of the in-world screens. Keeps the visited user's own media
// lists, the spaces' public lists, the exhibitions' exhibits and the image textures for the rest of
// the run; puts media on a screen through the backend and spreads the change: locally through
// updateMediaAssetEvent and, on the session's host, to every device through the screen call. Requests
// of one kind run one at a time behind their gates. One per process (ISingleton); main thread only.
//
//   auto list = co_await MediaAssetManager::Instance()->GetMyMediaAssetList(SpaceState::MiboHome);
//   co_await MediaAssetManager::Instance()->UpdateImageToServer(path, SpaceState::MiboHome, 1, false);
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/ExhibitionRecords.h"
#include "plimora/backend/MediaRecords.h"
#include "plimora/core/ISingleton.h"
#include "plimora/media/MediaRequestGate.h"

namespace Plimora {

class MediaAssetManager : public ISingleton<MediaAssetManager> {
 public:
  using MediaData = Network::MediaData;
  using MediaAssetData = Network::MediaAssetData;
  using ExhibitionRoomInfo = Network::ExhibitionRoomInfo;
  using Texture = std::shared_ptr<Engine::Texture2D>;

  MediaAssetManager() = default;
  MediaAssetManager(const MediaAssetManager& other) = default;

  // An asset is now the newest of its screen.
  Engine::Event<const MediaData&> updateMediaAssetEvent;
  // Asset number, page, asset version.
  Engine::Event<std::int32_t, std::int32_t, std::int32_t> pdfPageUpdateEvent;
  // Asset number, play, asset version.
  Engine::Event<std::int32_t, bool, std::int32_t> videoPlayToggleEvent;

  // Cached lists, fetched on a miss behind their gates; none when the backend gave none.
  Engine::Task<std::optional<MediaAssetData>> GetMyMediaAssetList(SpaceState spaceState);
  Engine::Task<std::optional<MediaAssetData>> GetCurrentSpaceMediaAssetList(SpaceState spaceState);
  Engine::Task<std::optional<std::vector<ExhibitionRoomInfo>>> GetExhibitionRoomList(ExhibitionType type);

  // Fresh from the backend, bypassing the gates. The own list is stored when there is one.
  Engine::Task<std::optional<MediaAssetData>> UpdateMyMediaAssetList(SpaceState spaceState);
  Engine::Task<std::optional<MediaAssetData>> UpdateSpaceMediaAssetList(SpaceState spaceState);

  // Refreshes the list that holds the asset and tells the local screens about it.
  Engine::Task<std::optional<MediaData>> GetRecentMediaData(std::int32_t mediaSeqNo, SpaceState spaceState,
                                                            bool publicScreen);
  // The cached asset of one screen; asks nobody.
  std::optional<MediaData> CheckMediaData(bool publicScreen, SpaceState spaceState, std::int32_t screenNo) const;

  // Puts media on a screen for everybody: a new asset, or a new version of the screen's asset.
  Engine::Task<std::optional<MediaData>> UpdateImageToServer(std::string path, SpaceState spaceState,
                                                             std::int32_t screenNo, bool publicScreen);
  Engine::Task<std::optional<MediaData>> UpdateVideoToServer(std::string path, SpaceState spaceState,
                                                             std::int32_t screenNo, bool publicScreen);
  Engine::Task<std::optional<MediaData>> UpdatePDFToServer(std::string path, SpaceState spaceState,
                                                           std::int32_t screenNo, bool publicScreen);
  Engine::Task<std::optional<MediaData>> UpdateYotubeToServer(std::string url, SpaceState spaceState,
                                                              std::int32_t screenNo, bool publicScreen);
  // Refresh, local update and, on the session's host, the screen call to every device.
  Engine::Task<std::optional<MediaData>> UpdateMediaData(std::int32_t mediaSeqNo, SpaceState spaceState,
                                                         bool publicScreen);

  // An image, cached by fileName (the asset's description); a failed download is asked again next time.
  Engine::Task<Texture> GetTexture(std::string textureUrl, std::string fileName);
  // The asset's one file in savePath; a failed download keeps the file that was there.
  Engine::Task<std::optional<std::filesystem::path>> GetFilePath(MediaData mediaData, std::filesystem::path savePath);

  Engine::Task<bool> DeleteMediaAsset(std::int32_t assetSeqNo, SpaceState spaceState, std::int32_t userSeqNo);
  void RemoveSpaceDictionary(SpaceState spaceState);
  std::optional<MediaData> FailUpload();

 private:
  Engine::Task<std::optional<MediaData>> PutOnScreen(AssetTypeCode type, std::optional<std::string> file,
                                                     std::optional<std::string> link, SpaceState spaceState,
                                                     std::int32_t screenNo, bool publicScreen);
  static std::optional<MediaData> FindAsset(const std::optional<MediaAssetData>& list, std::int32_t mediaSeqNo);

  std::map<std::int32_t, MediaAssetData> myMediaAssestDic;
  std::map<SpaceState, MediaAssetData> currentSpaceMediaAssestDic;
  std::map<ExhibitionType, std::vector<ExhibitionRoomInfo>> exhibitionMediaAssestDic;
  std::map<std::string, Texture> textureDictionary;
  MediaRequestGate _waitForGetMyMediaAssetList;
  MediaRequestGate _waitForGetCurrentSpaceMediaAssetList;
  MediaRequestGate _waitForExhibitionAssetList;
  MediaRequestGate _waitFortexture;
};

}  // namespace Plimora
