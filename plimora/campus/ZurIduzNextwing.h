// ZurIduzNextwing: the campus showroom, a first-floor module that exhibits the campus exhibition:
// fetched when the module starts and again on every entry, its first exhibit a video on the large
// screen, the next ones pictures in the frames, as far as there are frames. No answer, or an empty
// list, leaves the screen and frames as they were. Owned by its GameObject; main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/backend/ExhibitionRecords.h"
#include "plimora/campus/ZurIduzModule.h"
#include "plimora/campus/ZurIduzNextwingPicture.h"
#include "plimora/campus/ZurIduzNextwingScreen.h"

namespace Plimora {

class ZurIduzNextwing : public ZurIduzModule {
 public:
  // The showroom's screen and frame templates.
  static void RegisterBlueprints();
  // A node under a showroom's node takes its place in it: the video screen, or the next frame in
  // layout order; any other node is left alone.
  static void WireChild(Engine::GameObject& made);

  // ---- set in the scene ----
  Engine::Ref<ZurIduzNextwingScreen> _videoScreen;
  std::vector<Engine::Ref<ZurIduzNextwingPicture>> _nextwingPictures;

  std::vector<Network::ExhibitionRoomInfo> exhibitionRoomInfos;

  ZurIduzNextwing() = default;
  ZurIduzNextwing(const ZurIduzNextwing& other)
      : ZurIduzModule(other), _videoScreen(other._videoScreen), _nextwingPictures(other._nextwingPictures) {}

  std::string_view _moduleSession() const override { return "_Nextwing"; }

  void Start() override;
  void OnEnterMoudle() override;
  void UpdateScreen();
  void UpdatePictures();

 private:
  Engine::Task<> LoadExhibition(Engine::Ref<ZurIduzNextwing> self);
};

}  // namespace Plimora
