// ZurIduzMeetingRoom: a campus meeting room, a module whose shared screens show while the player is
// inside and go blank on leaving. The room listens to its session while the player is in it: when
// that session ends with the local user as its only member, the screens' media are deleted on the
// backend, so the next meeting finds the room empty. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "plimora/campus/ZurIduzLastUserWatch.h"
#include "plimora/campus/ZurIduzModule.h"
#include "plimora/media/MediaControlInteraction.h"

namespace Plimora {

class ZurIduzMeetingRoom : public ZurIduzModule {
 public:
  // Set in the scene: the room's shared screens, the first one the HUD's controls bind.
  std::vector<Engine::Ref<MediaControlInteraction>> _meetingRoomMedia;

  ZurIduzMeetingRoom() = default;
  ZurIduzMeetingRoom(const ZurIduzMeetingRoom& other) : ZurIduzModule(other), _meetingRoomMedia(other._meetingRoomMedia) {}

  std::string_view _moduleSession() const override { return "_MeetingRoom"; }
  bool ShouldShowParkBotButton() const override { return false; }

  void OnSuccessSessionConnect() override;
  void OnEnterMoudle() override;
  void OnExitMoudle() override;
  void OnDestroy() override;

 private:
  MediaScreenBase* FirstScreen() const;
  void ClearScreensContent();

  ZurIduzLastUserWatch _sessionWatch;
};

}  // namespace Plimora
