// MediaRoomController: the media room's screen control: the screen control's buttons, and the room's
// own upload buttons shown while the player stands at the screen. Owned by its GameObject; main thread
// only.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/media/MediaControlInteraction.h"

namespace Plimora {

class MediaRoomController : public MediaControlInteraction {
 public:
  // Set in the scene.
  std::vector<Engine::Ref<Engine::GameObject>> uploadButtons;

  MediaRoomController() = default;
  MediaRoomController(const MediaRoomController& other) = default;

  void Awake() override;
  void Interaction(bool show) override;

 private:
  void ShowUploadButtons(bool show);
};

}  // namespace Plimora
