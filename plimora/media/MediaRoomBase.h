// MediaRoomBase: the media room's floors: a move to the other floor reports the floor's space code,
// fades the screen out, raises the floor's event, puts the player (with its pet) on the floor's spawn
// and fades back in, holding the other floor's clip screen silent. Owned by its GameObject (the room's
// root); main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Plimora {

class AVVideoPlayerHandler;
class MediaScreen;
class Player;
class PromotionPlayer;

class MediaRoomBase : public Engine::Behaviour {
 public:
  static constexpr float WAIT_FOR_TRANSITION = 1.0f;
  static const int FADE_OUT;
  static const int FADE_IN;

  // Set in the scene.
  Engine::Ref<Engine::Animator> _transitionAnimator;
  Engine::Ref<Engine::Transform> _firstFloorSpawn;
  Engine::Ref<Engine::Transform> _secondFloorSpawn;
  Engine::Ref<AVVideoPlayerHandler> _videoPlayerHandler;
  Engine::Ref<PromotionPlayer> _promotionPlayer;
  Engine::Ref<MediaScreen> _mediaScreen;
  Engine::Event<> OnMoveToFirstFloorEvent;
  Engine::Event<> OnMoveToSecondFloorEvent;

  MediaRoomBase() = default;
  MediaRoomBase(const MediaRoomBase& other);

  void Awake() override;

  void MoveToFirstFloor();
  void MoveToSecondFloor();
  void FadeOut();
  void FadeIn();

 private:
  Engine::Routine MoveFloor(Engine::Event<>* floorEvent, Engine::Ref<Engine::Transform> spawn);

  Engine::Ref<Player> _player;
};

}  // namespace Plimora
