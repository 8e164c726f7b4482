/*
 * Changes floors in a coroutine. The two move methods report the floor's code, start MoveFloor and
 * switch the silent clip without waiting for the fade; MoveFloor then hides the screen, raises the
 * event it was given and moves the player to the spawn it was given. One routine thus serves both
 * directions.
 */
#include "plimora/media/MediaRoomBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/SpaceCode.h"
#include "plimora/core/Client.h"
#include "plimora/media/AVVideoPlayerHandler.h"
#include "plimora/media/MediaScreen.h"

namespace Plimora {

namespace {

constexpr float kMediaRoomFadeSeconds = 0.5f;

// The fade picture follows the animator's trigger: opaque on "Fade Out", clear on "Fade In".
void MediaRoomFadeTo(Engine::Animator* animator, int trigger, float alpha) {
  // A room without an animator has no fade, but its floor change still runs to the end.
  if (!animator) return;
  animator->SetTrigger(trigger);
  if (auto* group = animator->GetComponent<Engine::CanvasGroup>()) Engine::Tweens::Fade(group, alpha, kMediaRoomFadeSeconds);
}

}  // namespace

const int MediaRoomBase::FADE_OUT = Engine::Animator::StringToHash("Fade Out");
const int MediaRoomBase::FADE_IN = Engine::Animator::StringToHash("Fade In");

// A copy starts with no listeners on its two floor events and no player; it looks for the player
// in its own Awake.
MediaRoomBase::MediaRoomBase(const MediaRoomBase& other)
    : Engine::Behaviour(other),
      _transitionAnimator(other._transitionAnimator),
      _firstFloorSpawn(other._firstFloorSpawn),
      _secondFloorSpawn(other._secondFloorSpawn),
      _videoPlayerHandler(other._videoPlayerHandler),
      _promotionPlayer(other._promotionPlayer),
      _mediaScreen(other._mediaScreen) {}

void MediaRoomBase::Awake() {
  if (Client* client = Client::GetInstance()) _player = client->Player();
}

void MediaRoomBase::FadeOut() { MediaRoomFadeTo(_transitionAnimator.get(), FADE_OUT, 1); }
void MediaRoomBase::FadeIn() { MediaRoomFadeTo(_transitionAnimator.get(), FADE_IN, 0); }

void MediaRoomBase::MoveToFirstFloor() {
  Network::NetworkManager::Instance()->CreateUserSpaceUsage(std::string(Network::SpaceCode::MediaRoom));
  StartCoroutine(MoveFloor(&OnMoveToFirstFloorEvent, _firstFloorSpawn));
  if (_videoPlayerHandler) _videoPlayerHandler->SetMute(1);
  if (_mediaScreen) _mediaScreen->PauseVideo();
}

void MediaRoomBase::MoveToSecondFloor() {
  Network::NetworkManager::Instance()->CreateUserSpaceUsage(std::string(Network::SpaceCode::MediaRoom2));
  StartCoroutine(MoveFloor(&OnMoveToSecondFloorEvent, _secondFloorSpawn));
  if (_videoPlayerHandler) _videoPlayerHandler->SetMute(0);
}

Engine::Routine MediaRoomBase::MoveFloor(Engine::Event<>* floorEvent, Engine::Ref<Engine::Transform> spawn) {
  FadeOut();
  // The fade takes 0.5 s and this wait 1 s, so the jump comes about half a second after the
  // picture is opaque. With a wait shorter than the fade the jump would be seen.
  co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  floorEvent->Invoke();
  // Awake finds no player when there is no client yet, so the search is made again here.
  if (!_player) _player = Client::Instance()->Player();
  PlayerController* controller = _player ? _player->playerController.get() : nullptr;
  if (controller && spawn) controller->MovePosition(*spawn, true);
  FadeIn();
}

}  // namespace Plimora
