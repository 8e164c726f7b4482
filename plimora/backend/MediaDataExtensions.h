// MediaDataExtensions: a media asset as a local file — downloaded into a folder once per version of
// the asset and found there afterwards. Calls for one file while its download runs share that
// download; the download is renamed into place only when complete, so a half file is never taken
// for the asset. Static; main thread only.
//
//   std::optional<std::filesystem::path> file = co_await MediaDataExtensions::GetOrDownloadedFilePath(media, folder);
//   if (!file) return;   // not downloaded (already logged)
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Result.h"
#include "plimora/backend/MediaRecords.h"

namespace Plimora::Network {

class MediaDataExtensions {
 public:
  // The asset's file in savePath, downloaded from its assetFilePath unless already there; nothing
  // when the download failed or the record names no file that can live in savePath. A folder that
  // cannot be made ends the await with its filesystem_error.
  static Engine::Task<std::optional<std::filesystem::path>> GetOrDownloadedFilePath(MediaData mediaData,
                                                                                    std::filesystem::path savePath);

  // The description's file name without its extension, "_", the version, and the extension of the
  // file's address, joined to savePath; refused when that name cannot stay inside savePath.
  static Engine::Result<std::filesystem::path> LocalPath(const MediaData& mediaData,
                                                         const std::filesystem::path& savePath);
};

}  // namespace Plimora::Network
