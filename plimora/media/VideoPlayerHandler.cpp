/*
 * Pairs screens and clips by index and leaves each player on its screen object, so no list of
 * players is kept: PlayerOf looks the component up whenever one is to be played, stopped or
 * destroyed.
 */
#include "plimora/media/VideoPlayerHandler.h"

#include "engine/core/Objects.h"
#include "engine/render/MeshRenderer.h"

namespace Plimora {

void VideoPlayerHandler::AddVideoPlayer() {
  // Stops at the shorter list: three roots with two clips give two players, and the third screen
  // gets none.
  for (std::size_t i = 0; i < _videoPlayerRoots.size() && i < _videoClips.size(); ++i) {
    Engine::GameObject* screen = _videoPlayerRoots[i].get();
    if (!screen) continue;
    auto* player = screen->AddComponent<Engine::VideoPlayer>();
    player->SetPlayOnAwake(false);
    player->SetSource(Engine::VideoSource::VideoClip);
    player->SetClip(_videoClips[i]);
    player->SetWaitForFirstFrame(true);
    player->SetLooping(true);
    player->SetSkipOnDrop(true);
    player->SetDirectAudioVolume(0, DEFAULT_VOLUME);
    player->SetRenderMode(Engine::VideoRenderMode::MaterialOverride);
    player->SetTargetMaterialRenderer(screen->GetComponent<Engine::MeshRenderer>());
    player->SetTargetMaterialProperty("_EmissionMap");
    if (i == 0) player->Play();
  }
}

Engine::VideoPlayer* VideoPlayerHandler::PlayerOf(int index) const {
  // A bad index, a destroyed screen or a screen without a player all give null, which the callers
  // ignore.
  if (index < 0 || index >= int(_videoPlayerRoots.size()) || !_videoPlayerRoots[index]) return nullptr;
  return _videoPlayerRoots[index]->GetComponent<Engine::VideoPlayer>();
}

void VideoPlayerHandler::OnPlayClip(int index) {
  if (Engine::VideoPlayer* player = PlayerOf(index)) player->Play();
}

void VideoPlayerHandler::OnStopClip(int index) {
  if (Engine::VideoPlayer* player = PlayerOf(index)) player->Stop();
}

void VideoPlayerHandler::OnDestroyAllVideoPlayers() {
  // Immediate, so PlayerOf finds nothing as soon as this returns.
  for (int i = 0; i < int(_videoPlayerRoots.size()); ++i)
    if (Engine::VideoPlayer* player = PlayerOf(i)) Engine::DestroyImmediate(player);
}

}  // namespace Plimora
