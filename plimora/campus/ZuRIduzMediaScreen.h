// ZuRIduzMediaScreen: a media screen of the office campus (meeting rooms, the town hall). Its media
// belong to the space: it shows the newest asset of its slot from the space's list, and takes
// records only while the campus module holding it lets it (canScreenUpdate). Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "plimora/media/MediaScreen.h"

namespace Plimora {

class ZuRIduzMediaScreen : public MediaScreen {
 public:
  ZuRIduzMediaScreen() = default;
  ZuRIduzMediaScreen(const ZuRIduzMediaScreen& other) = default;

  void Awake() override;
  void LoadAssetData() override;

 private:
  Engine::Task<> LoadPublic(Engine::Ref<ZuRIduzMediaScreen> self);
};

}  // namespace Plimora
