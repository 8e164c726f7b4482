// StudioMiboMIRTScreen: a studio's video wall: loops the first video exhibit of its exhibition on the
// media player and, in a content hall, puts the first image exhibit on the big lower panel and the
// others on the rows of lower and upper panels. Its sound can be toggled. Owned by its GameObject;
// main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/video/MediaPlayer.h"
#include "plimora/media/ExhibitionType.h"

namespace Plimora {

class StudioMiboMIRTScreen : public Engine::Behaviour {
 public:
  static constexpr const char* kNoVideoList = "비디오 리스트가 Null입니다";
  static constexpr const char* kNoVideoPath = "videoPath가 Null입니다.";
  static constexpr const char* kCountMismatch =
      "텍스쳐 리스트와 스크린의 카운트 불일치! textureListCount : {0}, bottomScreenCount : {1}, topScreenCount : {2}";

  // Set in the scene; the player's object also carries an ApplyToMaterial and a mesh renderer.
  ExhibitionType exhibitionType = ExhibitionType::NonType;
  Engine::Ref<Engine::MediaPlayer> videoScreen;
  Engine::Ref<Engine::MeshRenderer> bottomBigScreen;
  std::vector<Engine::Ref<Engine::MeshRenderer>> bottomScreen;
  std::vector<Engine::Ref<Engine::MeshRenderer>> topScreen;

  StudioMiboMIRTScreen() = default;
  StudioMiboMIRTScreen(const StudioMiboMIRTScreen& other) = default;

  void Start() override { Init(); }

  // Each runs on by itself.
  void Init();
  void PlayVideo();
  void SetScreenTexture();

  void SetScreenMarterial();
  bool CheckVideoMute() const { return videoScreen && videoScreen->audioMuted(); }
  void AudioMute() {
    if (videoScreen) videoScreen->SetAudioMuted(!videoScreen->audioMuted());
  }

 private:
  Engine::Task<> RunInit(Engine::Ref<StudioMiboMIRTScreen> self);
  Engine::Task<> RunPlayVideo(Engine::Ref<StudioMiboMIRTScreen> self);
  Engine::Task<> RunSetScreenTexture(Engine::Ref<StudioMiboMIRTScreen> self);
  Engine::Task<> KeepPlaying(Engine::Ref<StudioMiboMIRTScreen> self, std::uint64_t routine);

  std::uint64_t _routineNo = 0;  // the running keep-playing routine; a new one ends the old
};

}  // namespace Plimora
