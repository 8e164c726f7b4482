/*
 * Fetches the media list of the screen's space and shows the entry for this screen with the
 * highest assetSeqNo, or clears the content when none matches.
 */
#include "plimora/campus/ZuRIduzMediaScreen.h"

#include "plimora/media/MediaAssetManager.h"

namespace Plimora {

void ZuRIduzMediaScreen::Awake() {
  MediaScreen::Awake();
  typeState = TypeState::ZurIduz;
}

void ZuRIduzMediaScreen::LoadAssetData() { LoadPublic(Engine::Ref<ZuRIduzMediaScreen>(this)).Forget(); }

Engine::Task<> ZuRIduzMediaScreen::LoadPublic(Engine::Ref<ZuRIduzMediaScreen> self) {
  // The screen can be destroyed during the await, so self is tested before any member is read
  // again.
  auto list = co_await MediaAssetManager::Instance()->GetCurrentSpaceMediaAssetList(spaceState);
  // A failed fetch leaves what the screen shows.
  if (!self || !list) co_return;
  const MediaData* newest = nullptr;
  for (const MediaData& media : list->assetLists) {
    if (media.assetSpaceState() != spaceState || media.assetScreenNo != screenNo) continue;
    if (!newest || media.assetSeqNo > newest->assetSeqNo) newest = &media;
  }
  if (newest)
    ScreenUpadate(*newest);
  else
    SetScreenContent(AssetTypeCode::None);
}

}  // namespace Plimora
