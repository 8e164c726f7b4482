// ZurIduzStreamingModule: a live-stream screen of the campus. It follows the in-app TV list (asked
// when made and on every stream push): it plays the first channel's stream while it is on air and
// stops it when it goes off, or when it fails to load, until a later list turns it on again. Its
// sound fades with the local player's distance, and while it is audible the HUD offers full screen,
// where the music pauses until the viewer closes. Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/video/ApplyToMesh.h"
#include "engine/video/MediaPlayer.h"
#include "plimora/backend/StreamingListResult.h"

namespace Plimora {

class ZurIduzStreamingModule : public Engine::Behaviour {
 public:
  // A frame with the stream's surface inside, hidden until a stream plays; its sound fades with
  // the distance.
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/StreamingScreen";
  static constexpr const char* kSurfaceName = "StreamingScreen";
  static void BuildTemplate(Engine::GameObject& root);

  // Every live streaming screen, for the stream pushes.
  static const std::vector<ZurIduzStreamingModule*>& ActiveObjList();
  // Only an https address or one of this machine: the address comes from the server and reaches
  // the player as an absolute path, so a file: or custom scheme is refused.
  static bool IsAcceptedStreamAddress(const std::string& url);
  // The stream pushes ask every screen of the list for the TV list again; once at start.
  static void RegisterPushes();

  // Set in the scene.
  Engine::Ref<Engine::GameObject> _streamingScreen;
  Engine::Ref<Engine::MediaPlayer> streamingPlayer;
  Engine::Ref<Engine::ApplyToMesh> _streamingApplyToMesh;
  Engine::Event<> OnPlayStreaming;
  Engine::Event<> OnStopStreaming;
  Engine::Event<> OnPlayerIntoRange;
  Engine::Event<> OnPlayerOutRange;
  bool _is3DVol = false;
  float _3DVolRange = 100;

  ZurIduzStreamingModule() = default;
  ZurIduzStreamingModule(const ZurIduzStreamingModule& other);

  bool IsStreaming() const;
  std::string NQStreamingUrl() const;
  const std::string& CurrentStreamingUrl() const { return _currentSteamingUrl; }
  bool IsStreamingScreenActive() const { return _streamingScreen && _streamingScreen->activeSelf(); }
  Engine::MediaPlayer* StreamingPlayer() const { return streamingPlayer.get(); }
  bool IsFullScreen() const { return _isFullScreen; }

  void AssignStreamingInfo();
  void GetNQStreaming(const Network::StreamingListResult& result);
  void PlayStreaming(const std::string& url);
  void StopStreaming();
  void OnStartStreaming();
  void OnOffStreaming();
  void SetMaxVol(float value);

  // The HUD's button: the music pauses and the viewer shows the stream.
  void OnClickFullScreenBtn();
  // The viewer, as it opens: keeps the volume to restore after full screen.
  void OnStartFullScreen();
  void OnFinishFullScreen();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool ChangedSinceLast() const;
  // The distance factor times the full volume; 0 out of range or without a local player.
  float DistanceVolume() const;
  void ApplyDistanceVolume();
  void OnPlayerEvent(Engine::MediaPlayer* player, Engine::MediaPlayerEvent e, Engine::MediaErrorCode code);

  float _maxVol = 1;
  float _beforeFullScreenVol = 0;
  bool _isFullScreen = false;
  Network::StreamingListResult _streamingInfo;
  bool _lastSteamingState = false;
  std::string _currentSteamingUrl;
  Engine::Ref<Engine::MediaPlayer> _listenedPlayer;
  Engine::EventHandle _playerEvents = 0;
};

}  // namespace Plimora
