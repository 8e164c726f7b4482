/*
 * Keeps one voice connection in the room last named, and feeds it from the microphone while
 * sending is on. SetSessionName stores the name and starts at most one step, leaving or
 * connecting. The callbacks finish the move: OnConnectedToMaster joins whatever _currentRoom holds
 * by then, and OnJoinedRoom leaves again if the name has changed meanwhile. Update must keep
 * running, since it services the connection. Recording and sending are switched together in
 * SwitchVoice, which needs _voiceConnection to exist.
 */
#include "plimora/session/VoiceManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"
#include "engine/platform/Permission.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/VoiceClient.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/AppSettings.h"
#include "plimora/session/SessionMicrophonePermission.h"

namespace Plimora {

// The microphone's recording as the recorder's source: the samples the device wrote since the last read,
// silence for what it has not written yet.
struct VoiceManager::DeviceInput {
  // Length of the looping recording. Read works out what is new modulo this length, so it has to
  // be called more often than once a second to see every sample.
  static constexpr int kSeconds = 1;

  void Start() {
    clip = Engine::Microphone::Start(VoiceManager::kMicrophoneDevice, true, kSeconds, Engine::kVoiceSampleRate);
    next = 0;
  }
  void Stop() {
    if (clip) Engine::Microphone::End(VoiceManager::kMicrophoneDevice);
    clip.reset();
  }
  void Read(int16_t* out, std::size_t count) {
    std::size_t n = 0;
    if (clip && clip->samples() > 0) {
      const int length = clip->samples();
      const int written = Engine::Microphone::GetPosition(VoiceManager::kMicrophoneDevice);
      // Counts the waiting samples across the loop's end. With length 1000, next 900 and written
      // 100 it is (100 - 900 + 1000) % 1000 = 200; if count allows them all, next becomes (900 +
      // 200) % 1000 = 100.
      n = std::min<std::size_t>(count, static_cast<std::size_t>((written - next + length) % length));
      std::vector<float> pcm(n);
      if (n > 0 && clip->GetData(pcm, next)) {
        // The clamp keeps the product within int16_t: 1.5 is cut to 1 and gives 32767, and -1
        // gives -32767.
        for (std::size_t i = 0; i < n; ++i)
          out[i] = static_cast<int16_t>(std::lround(std::clamp(pcm[i], -1.0f, 1.0f) * 32767));
        next = static_cast<int>((next + static_cast<int>(n)) % length);
      } else {
        // Nothing was copied, so the fill below silences the whole buffer; next stays put and the
        // same samples are tried at the next read.
        n = 0;
      }
    }
    std::fill(out + n, out + count, int16_t{0});
  }

  std::shared_ptr<Engine::AudioClip> clip;
  int next = 0;
};

// Defined here, where Engine::VoiceClient is a complete type, as the unique_ptr to it requires.
VoiceManager::VoiceManager() = default;
// Passes on only the base; the connection, input, room and flags start from their defaults, and
// Init makes a new connection.
VoiceManager::VoiceManager(const VoiceManager& other) : ISingleton<VoiceManager>(other) {}
VoiceManager::~VoiceManager() = default;

void VoiceManager::Init() {
  _voiceConnection = std::make_unique<Engine::VoiceClient>(*this);
  _input = std::make_shared<DeviceInput>();
  // The reader shares ownership of the input, so it stays valid for as long as the recorder keeps
  // the source, even past this object.
  std::shared_ptr<DeviceInput> input = _input;
  _voiceConnection->PrimaryRecorder().SetSource(
      Engine::MicrophoneSource::FromReader([input](int16_t* out, std::size_t count) { input->Read(out, count); }));
}

void VoiceManager::OnDestroy() {
  if (!_voiceConnection) return;
  // The microphone is released before the connection goes.
  SwitchVoice(false);
  _voiceConnection->Disconnect(Engine::DisconnectCause::ApplicationQuit);
}

void VoiceManager::Update() {
  if (_voiceConnection) _voiceConnection->Service();
}

void VoiceManager::SetSessionName(std::string sessionName) {
  // Cleared before anything else, so IsJoined stays false until OnJoinedRoom confirms the new
  // room, even when the same name is given again.
  _isJoined = false;
  _currentRoom = std::move(sessionName);
  if (!_voiceConnection) return;
  if (_voiceConnection->InRoom())
    _voiceConnection->OpLeaveRoom();
  else if (_voiceConnection->State() == Engine::VoiceClientState::Disconnected && !_currentRoom.empty())
    ConnectUsingSetting();
  // Connecting, joining or leaving: the callbacks that end those steps look at _currentRoom.
}

void VoiceManager::ConnectUsingSetting() {
  Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  // The service takes the user from the backend's answer for this token; the id only has to agree.
  Engine::VoiceAppSettings settings{AppSettings::Current().voiceAppId, VOICE_VERSION,
                                    Engine::NetworkRunner::DefaultEndpoint(), std::to_string(user.userSeqNo()),
                                    user.accessToken().value_or("")};
  _voiceConnection->ConnectUsingSettings(settings);
}

bool VoiceManager::NowVoiceChatting() const {
  return _voiceConnection && _voiceConnection->PrimaryRecorder().IsCurrentlyTransmitting();
}

bool VoiceManager::EnableTransmit(bool isOn) {
  if (!_voiceConnection) return false;
  if (_voiceConnection->IsConnected()) {
    SwitchVoice(isOn);
    // Reads the recorder back, so the caller learns the real state.
    return _voiceConnection->PrimaryRecorder().TransmitEnabled();
  }
  // Only a wish to talk is worth a connection; switching off (as every greyed-out button does) is not.
  if (isOn && _voiceConnection->State() == Engine::VoiceClientState::Disconnected) ConnectUsingSetting();
  SwitchVoice(false);
  return false;
}

void VoiceManager::SwitchVoice(bool on) {
  Engine::Recorder& recorder = _voiceConnection->PrimaryRecorder();
  if (on) {
    // A second switch-on must not restart the device, which would also set next back to 0.
    if (!recorder.RecordingEnabled()) _input->Start();
    recorder.SetRecordingEnabled(true);
    recorder.SetTransmitEnabled(true);
  } else {
    // Undoes the steps in reverse: sending stops first, the device last.
    recorder.SetTransmitEnabled(false);
    recorder.SetRecordingEnabled(false);
    _input->Stop();
  }
}

void VoiceManager::OnConnectedToMaster() {
  // The name may have been emptied while the connection was being made; with no room to join, it
  // is closed.
  if (_currentRoom.empty()) {
    _voiceConnection->Disconnect(Engine::DisconnectCause::DisconnectByClientLogic);
    return;
  }
  _voiceConnection->OpJoinOrCreateRoom(_currentRoom);
}

void VoiceManager::OnJoinedRoom() {
  // A join already under way when another room was asked for ends in the old room: move on.
  if (_voiceConnection->CurrentRoomName() != _currentRoom) {
    _voiceConnection->OpLeaveRoom();
    return;
  }
  _isJoined = true;
  AskPermissionOnce();
}

void VoiceManager::AskPermissionOnce() {
  // The flag limits asking to once, so a refusal is not followed by a new dialog in the next room.
  if (Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::kMicrophone) || _permissionAsked) return;
  Engine::Event<bool>& callback = SessionMicrophonePermission::MicrophonePermissionCallback();
  // Nothing here waits for the answer: the listener only takes itself off again.
  auto handle = std::make_shared<Engine::EventHandle>();
  *handle = callback.Add([handle](bool) {
    // The lambda exists before Add returns its handle, so the handle lives in a shared_ptr that is
    // filled in afterwards.
    SessionMicrophonePermission::MicrophonePermissionCallback().Remove(*handle);
  });
  SessionMicrophonePermission::Instance()->RequestPermission();
  _permissionAsked = true;
}

void VoiceManager::OnLeftRoom() { SwitchVoice(false); }

void VoiceManager::OnCreateRoomFailed(int32_t errorCode, const std::string& errorMessage) {
  Engine::Debug::LogError("OnCreateRoomFailed errorCode=" + std::to_string(errorCode) +
                          " errorMessage=" + errorMessage);
}

void VoiceManager::OnJoinRoomFailed(int32_t errorCode, const std::string& errorMessage) {
  Engine::Debug::LogError("OnJoinRoomFailed roomName=" + _currentRoom + " errorCode=" + std::to_string(errorCode) +
                          " errorMessage=" + errorMessage);
}

void VoiceManager::OnDisconnected(Engine::DisconnectCause cause) {
  // These causes are expected ends and stay quiet. For others a warning is all that happens here;
  // the next room name or wish to talk connects again.
  if (cause == Engine::DisconnectCause::None || cause == Engine::DisconnectCause::DisconnectByClientLogic ||
      cause == Engine::DisconnectCause::ApplicationQuit)
    return;
  Engine::Debug::LogWarning(std::string("VoiceManager::OnDisconnected cause=") + Engine::ToString(cause));
}

}  // namespace Plimora
