/*
 * Moves one picture and one mute between screens. PlayVideo points the shared player found in
 * Awake at a screen, while both SetMute overloads work on currentMuteIdx and muteStateList and
 * reach the players through Sound, which gives null for a missing screen.
 */
#include "plimora/media/AVVideoPlayerHandler.h"

#include "engine/core/GameObject.h"

namespace Plimora {

void AVVideoPlayerHandler::Awake() {
  _applyToMesh = Engine::Ref<Engine::ApplyToMesh>(gameObject()->GetComponent<Engine::ApplyToMesh>());
  _mediaPlayer = Engine::Ref<Engine::MediaPlayer>(gameObject()->GetComponentInChildren<Engine::MediaPlayer>());
}

Engine::VideoPlayer* AVVideoPlayerHandler::Sound(int index) const {
  if (index < 0 || index >= int(_videoPlayerRoots.size()) || !_videoPlayerRoots[index]) return nullptr;
  return _videoPlayerRoots[index]->gameObject()->GetComponent<Engine::VideoPlayer>();
}

void AVVideoPlayerHandler::SetMute(int index) {
  if (index < 0 || index > 1) return;
  // Restoring comes before silencing: when index equals currentMuteIdx, as in Start's call with 1,
  // the screen gets its own choice back and still ends muted.
  if (Engine::VideoPlayer* held = Sound(currentMuteIdx)) held->SetDirectAudioMute(0, muteStateList[currentMuteIdx]);
  if (Engine::VideoPlayer* silenced = Sound(index)) silenced->SetDirectAudioMute(0, true);
  currentMuteIdx = index;
}

void AVVideoPlayerHandler::SetMute(bool state) {
  const int audible = AudibleIdx();
  if (Engine::VideoPlayer* player = Sound(audible)) player->SetDirectAudioMute(0, !state);
  // Kept as a muted flag, so sound on is stored as false; it is stored even if the screen has no
  // player.
  muteStateList[audible] = !state;
}

bool AVVideoPlayerHandler::GetCurrentVideoPlayerState() const {
  Engine::VideoPlayer* player = Sound(AudibleIdx());
  return player && !player->GetDirectAudioMute(0);
}

void AVVideoPlayerHandler::PlayVideo(int index, bool shouldSwitchMedia) {
  if (index < 0 || index >= int(_videoPlayerRoots.size())) return;
  if (_applyToMesh) _applyToMesh->SetMeshRenderer(_videoPlayerRoots[index].get());
  // A screen beyond the end of _videoClips still gets the picture, but no new media is opened.
  if (shouldSwitchMedia && _mediaPlayer && index < int(_videoClips.size()))
    _mediaPlayer->OpenMedia(Engine::MediaPathType::RelativeToStreamingAssetsFolder, _videoClips[index], true);
}

}  // namespace Plimora
