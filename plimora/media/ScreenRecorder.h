// ScreenRecorder: records what the camera shows and what the player hears to an MP4 file and keeps
// it in the gallery's album "Plimora". The record button counts down, then the stop button and the
// running time show until the user stops, the app goes to the background or a feature stops it; a
// stop during the countdown cancels it. Features that take the whole screen hide and show its
// buttons. Part of the client root, owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class AudioInput;
class Camera;
class CameraInput;
class MP4Recorder;
class RawImage;
class RealtimeClock;
class RenderTexture;
class Text;
}  // namespace Engine

namespace Plimora {

namespace UI {
class NotificationPanel;
}

class ScreenRecorder : public Engine::Behaviour {
 public:
  static constexpr const char* kMenuCode = "2207";
  static constexpr const char* kAlbum = "Plimora";
  static constexpr const char* kSavedMessage = "동영상이 사진첩에 저장되었습니다";
  static constexpr float kFrameRate = 30;
  static constexpr int kVideoBitRate = 10'000'000;
  static constexpr int kAudioBitRate = 96'000;

  // Set on the template.
  Engine::Ref<Engine::GameObject> _recordButton;
  Engine::Ref<Engine::GameObject> _stopButton;
  Engine::Ref<Engine::GameObject> _timer;
  Engine::Ref<Engine::Text> _time;
  std::vector<Engine::Ref<UI::NotificationPanel>> _countDownImages;
  // The camera recorded; the scene's main camera when unset.
  Engine::Ref<Engine::Camera> _recordingCamera;
  // The preview and the cameras that draw into it, a screen-sized texture.
  Engine::Ref<Engine::RawImage> _cameraViewImage;
  std::vector<Engine::Ref<Engine::Camera>> _recordTargetCameras;

  ScreenRecorder();
  ScreenRecorder(const ScreenRecorder& other);
  ~ScreenRecorder() override;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  // A preview left without a texture, or whose texture lost its content in the background, is remade.
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  // A new texture of the current screen size for the preview and the record-target cameras; the
  // previous one is released.
  void RefreshRenderTexture();
  const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

  void OnStartRecording();
  // Fire and forget: saves what was recorded; during the countdown it cancels the recording.
  void OnStopRecording(bool showResult);
  void OnActivateRecordingButtons();
  // Hides the record button, or while recording the stop button and the timer.
  void OnDeactivateRecordingButtons();
  bool IsRecording() const { return _isRecording; }
  int VideoWidth() const { return _videoWidth; }
  int VideoHeight() const { return _videoHeight; }
  // "{0:0}:{1:00}": minutes, then seconds.
  static std::string TimeText(double seconds);

 private:
  Engine::Routine CountDown();
  Engine::Routine Recording();
  Engine::Task<> Stop(Engine::Ref<ScreenRecorder> self, bool showResult);
  void ResetButtons();
  void ReleaseInputs();

  int _videoWidth = 0;
  int _videoHeight = 0;
  bool _isRecording = false;
  bool _countingDown = false;
  bool _saving = false;
  Engine::Coroutine _countDownRoutine{};
  Engine::Coroutine _recordingRoutine{};
  std::unique_ptr<Engine::RealtimeClock> _clock;
  std::unique_ptr<Engine::MP4Recorder> _recorder;
  std::unique_ptr<Engine::CameraInput> _cameraInput;
  std::unique_ptr<Engine::AudioInput> _audioInput;
  std::shared_ptr<Engine::RenderTexture> _renderTexture;
};

}  // namespace Plimora
