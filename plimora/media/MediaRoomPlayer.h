// MediaRoomPlayer: the sound switch of the media room's floor clips: while the player stands at it,
// the home row's volume toggle shows the clips' sound and switches it. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class AVVideoPlayerHandler;

class MediaRoomPlayer : public InteractionBase {
 public:
  // Set in the scene.
  Engine::Ref<AVVideoPlayerHandler> handler;

  MediaRoomPlayer() = default;
  MediaRoomPlayer(const MediaRoomPlayer& other) : InteractionBase(other), handler(other.handler) {}

  void OnStartInteraction() override;
  void OnFinshInteraction() override;
};

}  // namespace Plimora
