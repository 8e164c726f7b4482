// ExhibitionMediaScreen: a media screen of an exhibition room, bound to one exhibit by its sort
// number: it shows that exhibit each time it becomes active and, when asked, keeps its video playing.
// It takes no records from the media service's events. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "plimora/media/ExhibitionType.h"
#include "plimora/media/MediaScreenBase.h"

namespace Plimora {

class ExhibitionMediaScreen : public MediaScreenBase {
 public:
  // Set in the scene.
  ExhibitionType exhibitionType = ExhibitionType::NonType;
  std::int32_t exhibitionMediaAssetSortNo = 0;
  bool checkAlwaysVideoPlay = false;

  ExhibitionMediaScreen() = default;
  ExhibitionMediaScreen(const ExhibitionMediaScreen& other) = default;

  void Awake() override;
  void LoadAssetData() override;
  void SetVideo(const std::string& url, AssetTypeCode assetTypeCode) override;

 private:
  Engine::Task<> Load(Engine::Ref<ExhibitionMediaScreen> self);
  Engine::Task<> KeepPlaying(Engine::Ref<ExhibitionMediaScreen> self, std::uint64_t routine);

  std::uint64_t _routineNo = 0;  // the running keep-playing routine; a new one ends the old
};

}  // namespace Plimora
