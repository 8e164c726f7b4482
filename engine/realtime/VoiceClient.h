// VoiceClient: the voice-chat connection: connect with the application settings, join or create a room
// by name, leave, disconnect; its primary Recorder sends Opus frames to the room's other members, and
// the frames of the others are decoded per speaker. Network work runs on the connection's thread;
// Service, once a frame, runs the recorder and delivers the callbacks. Owned by the voice manager; main
// thread only.
//
//   Engine::VoiceClient voice(callbacks);
//   voice.PrimaryRecorder().SetSource(Engine::MicrophoneSource::FromClip(pcm, true));
//   voice.ConnectUsingSettings({"app-id", "1.0", endpoint, "1234", accessToken});
//   voice.Service();                            // every frame; OnConnectedToMaster -> OpJoinOrCreateRoom
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/realtime/Connection.h"
#include "engine/realtime/IVoiceClientCallbacks.h"
#include "engine/realtime/RealtimeEndpoint.h"
#include "engine/realtime/Recorder.h"

namespace Engine {

struct VoiceAppSettings {
  std::string AppId;
  std::string AppVersion;
  RealtimeEndpoint Endpoint;
  std::string UserId;
  std::string AccessToken;  // the signed-in user's backend access token
};

// The voice of one other member of the room, decoded.
struct RemoteSpeaker {
  static constexpr std::size_t kKeptSamples = kVoiceSampleRate * 5;

  int32_t ActorNumber = 0;
  std::string UserId;
  uint64_t FramesReceived = 0;
  std::vector<int16_t> Samples;  // the last five seconds at most
  std::shared_ptr<VoiceDecoder> Decoder = std::make_shared<VoiceDecoder>();
};

class VoiceClient {
 public:
  explicit VoiceClient(IVoiceClientCallbacks& callbacks);

  bool ConnectUsingSettings(const VoiceAppSettings& settings);
  void Disconnect(DisconnectCause cause = DisconnectCause::DisconnectByClientLogic);
  bool OpJoinOrCreateRoom(const std::string& roomName);
  bool OpLeaveRoom();
  void Service();

  VoiceClientState State() const { return state_; }
  bool IsConnected() const { return state_ != VoiceClientState::Disconnected && state_ != VoiceClientState::ConnectingToMaster; }
  bool IsConnectedAndReady() const { return state_ == VoiceClientState::ConnectedToMaster || InRoom(); }
  bool InRoom() const { return state_ == VoiceClientState::Joined; }
  const std::string& CurrentRoomName() const { return room_; }
  int32_t LocalActorNumber() const { return actor_; }
  DisconnectCause DisconnectedCause() const { return cause_; }

  Recorder& PrimaryRecorder() { return recorder_; }
  const std::map<int32_t, RemoteSpeaker>& Speakers() const { return speakers_; }

 private:
  void Lost(DisconnectCause cause);
  Realtime::WireStatus HandleFrame(const Realtime::Connection::Event& e);

  IVoiceClientCallbacks& callbacks_;
  VoiceClientState state_ = VoiceClientState::Disconnected;
  DisconnectCause cause_ = DisconnectCause::None;
  std::string room_;
  int32_t actor_ = 0;
  uint16_t sequence_ = 0;
  Recorder recorder_;
  Realtime::Connection link_;
  std::vector<Realtime::Connection::Event> drained_;
  std::map<int32_t, RemoteSpeaker> speakers_;
};

}  // namespace Engine
