// ZuRIduzMediaScreen: a media screen of the office campus. Its media belong to the space: it loads the
// newest asset of its slot from the space's public list, and takes records only while the campus
// lets it (canScreenUpdate). Owned by its GameObject; main thread only.
#pragma once

#include "plimora/media/MediaAssetManager.h"
#include "plimora/media/MediaScreen.h"

namespace Plimora {

class ZuRIduzMediaScreen : public MediaScreen {
 public:
  ZuRIduzMediaScreen() = default;
  ZuRIduzMediaScreen(const ZuRIduzMediaScreen& other) = default;

  void Awake() override {
    MediaScreen::Awake();
    typeState = TypeState::ZurIduz;
  }
  void LoadAssetData() override { LoadPublic(Engine::Ref<ZuRIduzMediaScreen>(this)).Forget(); }

 private:
  Engine::Task<> LoadPublic(Engine::Ref<ZuRIduzMediaScreen> self) {
    auto list = co_await MediaAssetManager::Instance()->GetCurrentSpaceMediaAssetList(spaceState);
    if (!self || !list) co_return;
    const MediaData* newest = nullptr;
    for (const MediaData& media : list->assetLists) {
      if (media.assetSpaceState() != spaceState || media.assetScreenNo != screenNo) continue;
      if (!newest || media.assetSeqNo > newest->assetSeqNo) newest = &media;
    }
    if (newest) {
      ScreenUpadate(*newest);
    } else {
      SetScreenContent(AssetTypeCode::None);
    }
  }
};

}  // namespace Plimora
