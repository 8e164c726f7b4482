// VoiceManager: the app's voice-chat client. It follows the room the session manager names at every
// connect (the session's lobby name, or its name when it has none): it leaves the old room and joins
// or creates the new one through the master server without disconnecting, and the empty name leaves
// voice and disconnects. It connects as the signed-in user, proven by the current backend access
// token, records from the phone's microphone and asks for the microphone permission once per run, on
// the first room joined without it. One per process (ISingleton); main thread only.
//
//   VoiceManager::Instance()->SetSessionName("User_1001_SessionLobby");
//   if (VoiceManager::Instance()->IsJoined()) VoiceManager::Instance()->EnableTransmit(true);
#pragma once

#include <memory>
#include <string>

#include "engine/realtime/IVoiceClientCallbacks.h"
#include "plimora/core/ISingleton.h"

namespace Engine {
class VoiceClient;
}

namespace Plimora {

class VoiceManager : public ISingleton<VoiceManager>, public Engine::IVoiceClientCallbacks {
 public:
  static constexpr const char* VOICE_VERSION = "1.0";
  // The microphone device the recorder reads ("" is the phone's default one).
  static constexpr const char* kMicrophoneDevice = "";

  VoiceManager();
  VoiceManager(const VoiceManager& other);
  ~VoiceManager() override;

  // The room voice follows; the empty text leaves voice.
  void SetSessionName(std::string sessionName);
  const std::string& SessionName() const { return _currentRoom; }
  bool IsJoined() const { return _isJoined; }
  // The recorder is sending voice at this moment (it sends only while it hears some).
  bool NowVoiceChatting() const;
  // Whether sending is on afterwards; without a connection it connects and answers false.
  bool EnableTransmit(bool isOn);
  bool PermissionAsked() const { return _permissionAsked; }
  Engine::VoiceClient* VoiceConnection() const { return _voiceConnection.get(); }

  // Lives to the end of the run (the permission is asked once per run): only a forced clean-up removes it.
  bool CleanUp(bool force) override { return force && ISingleton::CleanUp(true); }
  void Init() override;
  void Update() override;
  void OnDestroy() override;

  // IVoiceClientCallbacks
  void OnConnectedToMaster() override;
  void OnJoinedRoom() override;
  void OnLeftRoom() override;
  void OnCreateRoomFailed(int32_t errorCode, const std::string& errorMessage) override;
  void OnJoinRoomFailed(int32_t errorCode, const std::string& errorMessage) override;
  void OnDisconnected(Engine::DisconnectCause cause) override;

 private:
  struct DeviceInput;

  void ConnectUsingSetting();
  void SwitchVoice(bool on);
  void AskPermissionOnce();

  std::unique_ptr<Engine::VoiceClient> _voiceConnection;
  std::shared_ptr<DeviceInput> _input;
  std::string _currentRoom;
  bool _isJoined = false;
  bool _permissionAsked = false;
};

}  // namespace Plimora
