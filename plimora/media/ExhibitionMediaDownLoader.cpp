/*
 * Turns callback-style downloads into awaitable results. GetExhibitionRoomList has to finish
 * first, since the filtered lists and GetVideoPath read the list it stores. GetVideoPath hands a
 * completion source to CompareFile, which settles it at once with an error or a file already on
 * disk, or later from a download callback. GetTexture needs no list and goes straight to the
 * network.
 */
#include "plimora/media/ExhibitionMediaDownLoader.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora {
namespace {

std::exception_ptr DownLoaderError(std::string message) {
  return std::make_exception_ptr(std::runtime_error(std::move(message)));
}

// A missing address gives an empty path, whose empty extension matches neither filter and fails
// the video check.
std::filesystem::path AddressFile(const Network::ExhibitionRoomInfo& exhibit) {
  return std::filesystem::path(exhibit.exhibitionRoomMediaAsset.assetFilePath.value_or("")).filename();
}

}  // namespace

ExhibitionMediaDownLoader& ExhibitionMediaDownLoader::Instance() {
  // Allocated and never deleted, so no destructor runs at exit while other objects might still use
  // it.
  static ExhibitionMediaDownLoader* instance = new ExhibitionMediaDownLoader();
  return *instance;
}

std::filesystem::path ExhibitionMediaDownLoader::DownloadFolder() const {
  // CompareFile builds its folder from the same parts, so change both together or this will name a
  // folder the videos are not in.
  return Engine::Application::persistentDataPath() /
         (std::string(kDownloadFolderPrefix) + std::string(MemberName(exhibitionType)));
}

Engine::Task<std::optional<std::vector<Network::ExhibitionRoomInfo>>> ExhibitionMediaDownLoader::GetExhibitionRoomList(
    ExhibitionType type) {
  // The former list stays readable during the await, and remains if the request throws. With
  // overlapping calls, the last to finish decides what is remembered.
  exhibitionRoomInfosList = co_await Network::MiboNetworkManager::Instance().GetExhibitionRoom(type);
  co_return exhibitionRoomInfosList;
}

std::optional<std::vector<Network::ExhibitionRoomInfo>> ExhibitionMediaDownLoader::WithExtension(
    const std::string& extension) const {
  // No list and a list without matches stay distinct: nullopt here, an empty vector below.
  if (!exhibitionRoomInfosList) return std::nullopt;
  std::vector<ExhibitionRoomInfo> kept;
  for (const ExhibitionRoomInfo& exhibit : *exhibitionRoomInfosList)
    if (AddressFile(exhibit).extension().string() == extension) kept.push_back(exhibit);
  return kept;
}

Engine::Task<std::string> ExhibitionMediaDownLoader::GetVideoPath(std::int32_t assetsortNo) {
  // Held until the coroutine ends, by result or by error. Without it, two requests for the same
  // new video could both find no file and download it twice.
  MediaRequestGate::Pass pass = co_await _pathGate.Enter();
  Engine::TaskCompletionSource<std::string> gate;
  // With no list, an empty one is passed and the request ends in the wrong-number error. The
  // vector is a temporary that dies when CompareFile returns, so the download callbacks may
  // capture only gate, never an exhibit.
  CompareFile(exhibitionType, exhibitionRoomInfosList.value_or(std::vector<ExhibitionRoomInfo>()), assetsortNo, gate);
  co_return co_await gate.GetTask();
}

void ExhibitionMediaDownLoader::CompareFile(ExhibitionType type,
                                            const std::vector<ExhibitionRoomInfo>& exhibitionRoomInfos,
                                            std::int32_t assetsortNo, Engine::TaskCompletionSource<std::string> gate) {
  const ExhibitionRoomInfo* exhibit = nullptr;
  for (const ExhibitionRoomInfo& info : exhibitionRoomInfos) {
    // The first match wins if a sort number occurs twice.
    if (info.exhibitionMediaAssetSortNo == assetsortNo) {
      exhibit = &info;
      break;
    }
  }
  if (!exhibit) {
    std::string message = kWrongSortNumber;
    // The message must contain {0}: without it, find returns npos and replace throws instead of
    // settling the gate.
    message.replace(message.find("{0}"), 3, std::to_string(assetsortNo));
    gate.TrySetException(DownLoaderError(std::move(message)));
    return;
  }
  const std::filesystem::path file = AddressFile(*exhibit);
  const std::string extension = file.extension().string();
  if (extension != ".mp4") {
    gate.TrySetException(DownLoaderError("[ExhibitionMediaDownLoader] not a video file: " + file.string()));
    return;
  }
  // The version is part of the name, so "intro.mp4" at version 2 is stored as "intro_2.mp4", and
  // version 3 leads to a new download rather than the old file.
  const std::string name = file.stem().string() + "_" + std::to_string(exhibit->exhibitionRoomMediaAsset.assetVersionNo);
  const std::filesystem::path folder =
      Engine::Application::persistentDataPath() / (std::string(kDownloadFolderPrefix) + std::string(MemberName(type)));
  const std::filesystem::path path = folder / (name + extension);
  if (std::filesystem::exists(path)) {
    gate.TrySetResult(path.string());
    return;
  }
  Network::NetworkManager::Instance()->DownloadFile(
      exhibit->exhibitionRoomMediaAsset.assetFilePath.value_or(""), name, folder,
      [gate](const std::filesystem::path& saved) mutable { gate.TrySetResult(saved.string()); },
      [gate]() mutable { gate.TrySetException(DownLoaderError(kFailDownLoadFile)); }, extension);
}

Engine::Task<ExhibitionMediaDownLoader::Texture> ExhibitionMediaDownLoader::GetTexture(std::string filePath) {
  // A gate of its own, so a long video download does not hold up pictures.
  MediaRequestGate::Pass pass = co_await _textureGate.Enter();
  Engine::TaskCompletionSource<Texture> gate;
  Network::NetworkManager::Instance()->DownloadSetImage(
      std::move(filePath), [gate](Texture picture) mutable { gate.TrySetResult(std::move(picture)); },
      [gate]() mutable { gate.TrySetException(DownLoaderError(kFailedDownLoadImage)); });
  co_return co_await gate.GetTask();
}

}  // namespace Plimora
