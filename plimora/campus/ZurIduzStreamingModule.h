// ZurIduzStreamingModule: a live-stream screen of the campus. It follows the in-app TV list (asked
// when made and on every stream push): it plays the first channel's stream while it is on air and
// stops it when it goes off; and it gives the full-screen viewer its player and the way back from
// full screen, which puts the volume back and resumes the music. Owned by its GameObject; main
// thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/video/MediaPlayer.h"
#include "plimora/backend/StreamingListResult.h"

namespace Plimora {

class ZurIduzStreamingModule : public Engine::Behaviour {
 public:
  // Every live streaming screen, for the stream pushes.
  static const std::vector<ZurIduzStreamingModule*>& ActiveObjList();
  // Only an https address or one of this machine: the address comes from the server and reaches
  // the player as an absolute path, so a file: or custom scheme is refused.
  static bool IsAcceptedStreamAddress(const std::string& url);
  // The stream pushes ask every screen of the list for the TV list again; once at start.
  static void RegisterPushes();

  // Set in the scene.
  Engine::Ref<Engine::MediaPlayer> streamingPlayer;
  Engine::Event<> OnPlayStreaming;
  Engine::Event<> OnStopStreaming;

  ZurIduzStreamingModule() = default;
  ZurIduzStreamingModule(const ZurIduzStreamingModule& other);

  bool IsStreaming() const;
  std::string NQStreamingUrl() const;
  const std::string& CurrentStreamingUrl() const { return _currentSteamingUrl; }

  void AssignStreamingInfo();
  void GetNQStreaming(const Network::StreamingListResult& result);
  void PlayStreaming(const std::string& url);
  void StopStreaming();

  // Keeps the volume to restore after full screen.
  void OnStartFullScreen();
  void OnFinishFullScreen();

  void Awake() override;
  void OnDestroy() override;

 private:
  bool ChangedSinceLast() const;

  Network::StreamingListResult _streamingInfo;
  bool _lastSteamingState = false;
  std::string _currentSteamingUrl;
  float _volumeBeforeFullScreen = 1;
};

}  // namespace Plimora
