#include "plimora/world/MediaUtility.h"

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MediaDataExtensions.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/media/MediaViewUI.h"

namespace Plimora {

std::filesystem::path MediaUtility::VideoFolder() {
  return Engine::Application::persistentDataPath() / "MediaAsset" / "Video";
}

Engine::Task<> MediaUtility::PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo) {
  Client* client = Client::GetInstance();
  MediaViewUI* viewer = client ? client->FullScreenMediaView() : nullptr;
  if (!viewer) co_return;
  co_await PlayVideoFromAssetSeqNo(assetSeqNo, *viewer);
}

Engine::Task<> MediaUtility::PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo, MediaViewUI& viewer) {
  const Engine::Ref<MediaViewUI> view(&viewer);  // the viewer may go while the download runs
  view->ShowVideoLoadingImage();
  const std::optional<Network::MediaData> record =
      co_await Network::MiboNetworkManager::Instance().GetAndDownloadMediaAsset(assetSeqNo);
  if (!record) co_return;
  const std::optional<std::filesystem::path> file =
      co_await Network::MediaDataExtensions::GetOrDownloadedFilePath(*record, VideoFolder());
  if (file && view) view->ShowMediaView(*file);
}

}  // namespace Plimora
