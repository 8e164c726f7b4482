/*
 * Shows one exhibit of an exhibition room on a screen. Awake fixes the cache folder; LoadAssetData
 * then starts a coroutine that gets the room's list from the media service, picks the exhibit by
 * sort number and hands it to the base screen as a MediaData record. Setting a video can also
 * start a once-a-second routine that keeps it playing.
 */
#include "plimora/media/ExhibitionMediaScreen.h"

#include "engine/core/Application.h"
#include "plimora/media/MediaAsset.h"
#include "plimora/media/MediaAssetManager.h"

namespace Plimora {

// Both fields are set before the base's Awake, so it already sees them. Room ContentHall with sort
// number 4 gives Exhibition/ContentHall/Screen_4 under the persistent data folder.
void ExhibitionMediaScreen::Awake() {
  typeState = TypeState::Exhibition;
  savePath = std::filesystem::path(Engine::Application::persistentDataPath()) / MediaAsset::EXHIBITIONPATH /
             std::string(MemberName(exhibitionType)) / ("Screen_" + std::to_string(exhibitionMediaAssetSortNo));
  MediaScreenBase::Awake();
}

void ExhibitionMediaScreen::LoadAssetData() { Load(Engine::Ref<ExhibitionMediaScreen>(this)).Forget(); }

Engine::Task<> ExhibitionMediaScreen::Load(Engine::Ref<ExhibitionMediaScreen> self) {
  auto list = co_await MediaAssetManager::Instance()->GetExhibitionRoomList(exhibitionType);
  // The screen may be destroyed during the wait, so the reference is tested before any member is
  // read.
  if (!self || !list) co_return;
  for (const Network::ExhibitionRoomInfo& exhibit : *list) {
    // The first exhibit with the number wins; with no match the screen is left as it was.
    if (exhibit.exhibitionMediaAssetSortNo != exhibitionMediaAssetSortNo) continue;
    const Network::ExhibitionRoomDetail& asset = exhibit.exhibitionRoomMediaAsset;
    // Screen number and space stay 0, as this screen's own.
    MediaData record;
    record.assetSeqNo = asset.assetSeqNo;
    record.assetName = asset.assetName;
    record.assetFileSize = asset.asssetFileSize;
    record.assetFilePath = asset.assetFilePath;
    record.assetImageFilePath = asset.assetImageFilePath;
    record.assetDescriptionContent = asset.assetDescriptionContent;
    record.assetVersionNo = asset.assetVersionNo;
    // The exhibit's hash is a number, while the record holds it as text.
    record.assetHashContent = std::to_string(asset.assetHashContent);
    record.assetTypeCode = asset.assetTypeCode;
    ScreenUpadate(record);
    co_return;
  }
}

void ExhibitionMediaScreen::SetVideo(const std::string& url, AssetTypeCode assetTypeCode) {
  MediaScreenBase::SetVideo(url, assetTypeCode);
  // Raising the number retires the earlier routine: when the second video makes it 2, the routine
  // holding 1 ends at its next wake-up, within about a second.
  if (checkAlwaysVideoPlay) KeepPlaying(Engine::Ref<ExhibitionMediaScreen>(this), ++_routineNo).Forget();
}

Engine::Task<> ExhibitionMediaScreen::KeepPlaying(Engine::Ref<ExhibitionMediaScreen> self, std::uint64_t routine) {
  // Ends with the screen's activity or the next video.
  while (true) {
    co_await Engine::WaitForSeconds(1);
    // The order matters: the routine number is a member, readable only while the screen lives.
    if (!self || routine != _routineNo || !isActiveAndEnabled()) co_return;
    Engine::VideoPlayer* player = videoPlayer();
    if (player && !player->url().empty() && !player->isPlaying()) player->Play();
  }
}

}  // namespace Plimora
