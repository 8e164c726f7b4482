/*
 * Ties a screen to one slot of the visited user's media. Awake fixes the slot and the cache folder
 * and subscribes to the media service's events. Loading picks one record for the slot and hands it
 * to ScreenUpadate, the same entry the update event uses, so both follow one path through the base
 * class. SetVideo then adds a task that waits for playback and pauses it.
 */
#include "plimora/media/MediaScreen.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "plimora/media/MediaAsset.h"
#include "plimora/media/MediaAssetManager.h"
#include "plimora/session/SessionHelper.h"

namespace Plimora {

void MediaScreen::Awake() {
  SetSpaceState(spaceState);
  SetScreenNo(screenNo);
  typeState = TypeState::MyMedia;
  // For screenNo 2 the last folder is Screen_2, below the space name and the visited user's
  // number, so slots and users keep separate files.
  savePath = std::filesystem::path(Engine::Application::persistentDataPath()) / MediaAsset::MEDIAPATH /
             std::string(MemberName(spaceState)) / std::to_string(SessionHelper::VisitUserSeq()) /
             ("Screen_" + std::to_string(screenNo));
  MediaScreenBase::Awake();
  MediaAssetManager* media = MediaAssetManager::Instance();
  _onUpdate = media->updateMediaAssetEvent.Add([this](const MediaData& record) { ScreenUpadate(record); });
  _onPlayToggle = media->videoPlayToggleEvent.Add(
      [this](std::int32_t asset, bool play, std::int32_t version) { VideoPlayToggle(asset, play, version); });
  _onPage = media->pdfPageUpdateEvent.Add(
      [this](std::int32_t asset, std::int32_t page, std::int32_t version) { UpdatePDFPage(asset, page, version); });
}

void MediaScreen::OnDestroy() {
  MediaAssetManager* media = MediaAssetManager::GetInstance();
  if (!media) return;
  // The handlers capture this, so they have to come off before the screen is gone.
  media->updateMediaAssetEvent.Remove(_onUpdate);
  media->videoPlayToggleEvent.Remove(_onPlayToggle);
  media->pdfPageUpdateEvent.Remove(_onPage);
}

void MediaScreen::LoadAssetData() { Load(Engine::Ref<MediaScreen>(this)).Forget(); }

Engine::Task<> MediaScreen::Load(Engine::Ref<MediaScreen> self) {
  std::optional<Network::MediaAssetData> list = co_await MediaAssetManager::Instance()->GetMyMediaAssetList(spaceState);
  if (!self || !list) co_return;
  const MediaData* first = nullptr;
  for (const MediaData& media : list->assetLists) {
    if (media.assetSpaceState() != spaceState || media.assetScreenNo != screenNo) continue;
    // The lowest assetSeqNo wins whatever the list order: of 7, 3 and 9 in this slot, 3 is shown.
    if (!first || media.assetSeqNo < first->assetSeqNo) first = &media;
  }
  if (first) {
    ScreenUpadate(*first);
  } else {
    SetScreenContent(AssetTypeCode::None);
  }
}

void MediaScreen::SetVideo(const std::string& url, AssetTypeCode assetTypeCode) {
  MediaScreenBase::SetVideo(url, assetTypeCode);
  // The update number is read at the start, so a newer record ends this wait and its video isn't
  // paused by the older task.
  PauseOnFirstPicture(Engine::Ref<MediaScreen>(this), CurrentUpdateNo()).Forget();
}

Engine::Task<> MediaScreen::PauseOnFirstPicture(Engine::Ref<MediaScreen> self, std::uint64_t update) {
  // Ends with the screen or with the next record.
  while (self && IsCurrentUpdate(update) && !(videoPlayer() && videoPlayer()->isPlaying()))
    co_await Engine::NextFrame();
  if (self && IsCurrentUpdate(update)) PauseVideo();
}

}  // namespace Plimora
