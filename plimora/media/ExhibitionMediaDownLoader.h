// ExhibitionMediaDownLoader: fetches an exhibition's exhibits for the studio walls and downloads them:
// video exhibits into one shared folder (one file per name and version), image exhibits as textures.
// Path requests run one at a time, and so do texture requests. A failure ends the await with an
// error carrying its message. Made on first use, kept for the life of the application; main thread
// only.
//
//   auto exhibits = co_await ExhibitionMediaDownLoader::Instance().GetExhibitionRoomList(type);
//   std::string file = co_await ExhibitionMediaDownLoader::Instance().GetVideoPath(3);
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/ExhibitionRecords.h"
#include "plimora/media/ExhibitionType.h"
#include "plimora/media/MediaRequestGate.h"

namespace Plimora {

class ExhibitionMediaDownLoader {
 public:
  using ExhibitionRoomInfo = Network::ExhibitionRoomInfo;
  using Texture = std::shared_ptr<Engine::Texture2D>;

  static constexpr const char* kDownloadFolderPrefix = "ExhibitionDownloadFile_";
  static constexpr const char* kWrongSortNumber = "잘못된 AssetSortNumber {0}";
  static constexpr const char* kFailDownLoadFile = "FailDownLoadFile";
  static constexpr const char* kFailedDownLoadImage = "FailedDownLoadImage";

  static ExhibitionMediaDownLoader& Instance();

  // Asks the backend every time and remembers the answer, none included.
  Engine::Task<std::optional<std::vector<ExhibitionRoomInfo>>> GetExhibitionRoomList(ExhibitionType type);
  // The remembered exhibits whose file ends in ".mp4" or ".png" exactly; none without a list.
  std::optional<std::vector<ExhibitionRoomInfo>> GetVideoList() const { return WithExtension(".mp4"); }
  std::optional<std::vector<ExhibitionRoomInfo>> GetTextureList() const { return WithExtension(".png"); }
  Engine::Task<std::string> GetVideoPath(std::int32_t assetsortNo);
  Engine::Task<Texture> GetTexture(std::string filePath);

  // The folder every exhibition's videos share.
  std::filesystem::path DownloadFolder() const;

 private:
  ExhibitionMediaDownLoader() = default;
  void CompareFile(ExhibitionType type, const std::vector<ExhibitionRoomInfo>& exhibitionRoomInfos,
                   std::int32_t assetsortNo, Engine::TaskCompletionSource<std::string> gate);
  std::optional<std::vector<ExhibitionRoomInfo>> WithExtension(const std::string& extension) const;

  ExhibitionType exhibitionType = ExhibitionType::NonType;  // names the folder; nothing changes it
  MediaRequestGate _pathGate, _textureGate;
  std::optional<std::vector<ExhibitionRoomInfo>> exhibitionRoomInfosList;
};

}  // namespace Plimora
