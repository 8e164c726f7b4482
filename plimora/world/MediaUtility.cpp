/*
 * Gets a media asset's video onto disk and plays it, on a plain VideoPlayer or in a MediaViewUI.
 * Both ways share FetchVideoFile, and the first then goes on to PlayToVideoPlayer. The target may
 * vanish during a wait, so it is held as a Ref and tested again before use.
 */
#include "plimora/world/MediaUtility.h"

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/backend/MediaDataExtensions.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/media/MediaViewUI.h"

namespace Plimora {

std::filesystem::path MediaUtility::VideoFolder() {
  return Engine::Application::persistentDataPath() / "MediaAsset" / "Video";
}

// The path is taken by value because the coroutine goes on after the call returns.
Engine::Task<> MediaUtility::PlayToVideoPlayer(std::filesystem::path path, Engine::VideoPlayer& videoPlayer,
                                               Engine::GameObject* loadingImage) {
  const Engine::Ref<Engine::VideoPlayer> player(&videoPlayer);
  const Engine::Ref<Engine::GameObject> loading(loadingImage);
  if (loading) loading->SetActive(true);
  // The listener may outlive this routine when the engine ends it mid-wait.
  auto failed = std::make_shared<bool>(false);
  // Added before Prepare, so that an early error is not missed.
  const Engine::EventHandle onError =
      player->errorReceived.Add([failed](Engine::VideoPlayer*, const std::string&) { *failed = true; });
  player->SetSource(Engine::VideoSource::Url);
  player->SetUrl(path.string());
  player->SetEnabled(true);
  player->Prepare();
  const double started = Engine::Time::realtimeSinceStartupAsDouble();
  bool timedOut = false;
  // Ends on the first of four things: the player gone, prepared, an error, or the time limit. The
  // player is tested first because the other checks read it.
  while (player && !player->isPrepared() && !*failed && !timedOut) {
    co_await Engine::NextFrame();
    timedOut = Engine::Time::realtimeSinceStartupAsDouble() - started > kPrepareTimeoutSeconds;
  }
  // Runs on each way out of the loop, even when the player is gone, so the loading image does not
  // stay up.
  if (loading) loading->SetActive(false);
  if (!player) co_return;
  player->errorReceived.Remove(onError);
  // Preparation decides, not the flags: a video that gets ready in the very frame the limit passes
  // still plays.
  if (!player->isPrepared()) {
    const char* why = timedOut ? " did not prepare in time" : " cannot be played";
    Engine::Debug::LogWarning("MediaUtility: " + path.string() + why);
    player->Stop();
    co_return;
  }
  player->Pause();
  // The player may have been disabled while it prepared; then it stays paused.
  if (player->enabled() && player->isPrepared()) player->Play();
}

Engine::Task<std::optional<std::filesystem::path>> MediaUtility::FetchVideoFile(std::int32_t assetSeqNo) {
  const std::optional<Network::MediaData> record =
      co_await Network::MiboNetworkManager::Instance().GetAndDownloadMediaAsset(assetSeqNo);
  // No record ends here without a download, and callers treat the empty result as nothing to play.
  if (!record) co_return std::nullopt;
  co_return co_await Network::MediaDataExtensions::GetOrDownloadedFilePath(*record, VideoFolder());
}

Engine::Task<> MediaUtility::PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo, Engine::VideoPlayer& videoPlayer) {
  const Engine::Ref<Engine::VideoPlayer> player(&videoPlayer);  // the screen may go while the download runs
  const std::optional<std::filesystem::path> file = co_await FetchVideoFile(assetSeqNo);
  if (file && player) co_await PlayToVideoPlayer(*file, *player, nullptr);
}

Engine::Task<> MediaUtility::PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo) {
  Client* client = Client::GetInstance();
  MediaViewUI* viewer = client ? client->FullScreenMediaView() : nullptr;
  // Without a client or viewer nothing is fetched.
  if (!viewer) co_return;
  co_await PlayVideoFromAssetSeqNo(assetSeqNo, *viewer);
}

Engine::Task<> MediaUtility::PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo, MediaViewUI& viewer) {
  const Engine::Ref<MediaViewUI> view(&viewer);  // the viewer may go while the download runs
  // Shown before the fetch, so the player sees loading during the download too.
  view->ShowVideoLoadingImage();
  const std::optional<std::filesystem::path> file = co_await FetchVideoFile(assetSeqNo);
  if (file && view) view->ShowMediaView(*file);
}

}  // namespace Plimora
