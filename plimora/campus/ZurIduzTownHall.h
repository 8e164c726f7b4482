// ZurIduzTownHall: the fourth floor's town hall, a module with one shared screen like a meeting
// room's (shown while the player is inside, emptied on the backend by the last one out of the
// hall's session) and one live-stream screen. While a stream runs the shared screen steps aside,
// and it is loaded again when the stream stops; its default picture stands in while it is empty.
// The park-bot button stays hidden inside. Owned by its GameObject; main thread only.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/campus/ZurIduzLastUserWatch.h"
#include "plimora/campus/ZurIduzModule.h"
#include "plimora/campus/ZurIduzStreamingModule.h"
#include "plimora/media/MediaControlInteraction.h"

namespace Plimora {

class ZurIduzTownHall : public ZurIduzModule {
 public:
  // The picture the empty shared screen shows.
  static constexpr const char* kDefaultScreenTemplate = "Blueprints/ZurIduz/TownHallScreen";
  static void BuildDefaultScreen(Engine::GameObject& root);
  // A node under a town hall's node takes its place in the hall: the shared screen, the stream
  // screen or the default picture; any other node is left alone.
  static void WireChild(Engine::GameObject& made, std::string_view blueprint);

  // ---- set in the scene ----
  Engine::Ref<MediaControlInteraction> _meetingRoomMedia;
  Engine::Ref<Engine::GameObject> _townHallScreen;
  Engine::Ref<ZurIduzStreamingModule> _streamingModule;

  ZurIduzTownHall() = default;
  ZurIduzTownHall(const ZurIduzTownHall& other)
      : ZurIduzModule(other),
        _meetingRoomMedia(other._meetingRoomMedia),
        _townHallScreen(other._townHallScreen),
        _streamingModule(other._streamingModule) {}

  std::string_view _moduleSession() const override { return "_TownHall"; }
  bool ShouldShowParkBotButton() const override { return false; }

  void SetDefualtScreen(AssetTypeCode content);
  void OnPlayStreaming();
  void OnStopStreaming();

  void OnSuccessSessionConnect() override;
  void OnEnterMoudle() override;
  void OnExitMoudle() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  MediaScreenBase* Screen() const;
  bool StreamRuns() const;
  void ShowScreen();

  ZurIduzLastUserWatch _sessionWatch;
};

}  // namespace Plimora
