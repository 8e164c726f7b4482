/*
 * Records a camera and the player's audio listener to a video file and copies it to the gallery.
 * OnStartRecording runs CountDown, which hands over to Recording, and that loops until
 * OnStopRecording ends it. _isRecording spans the whole process from the first tap until the save
 * or cancel is done, while _countingDown and _saving mark its first and last phases. The preview
 * texture is independent of this and can be remade at any time.
 */
#include "plimora/media/ScreenRecorder.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/video/AudioInput.h"
#include "engine/video/CameraInput.h"
#include "engine/video/MP4Recorder.h"
#include "engine/video/RealtimeClock.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

// Copies only the references set on the template. The recorder, clock and inputs have a single
// owner, and the flags keep their defaults, so a copy starts out idle.
ScreenRecorder::ScreenRecorder(const ScreenRecorder& other)
    : Engine::Behaviour(other),
      _recordButton(other._recordButton),
      _stopButton(other._stopButton),
      _timer(other._timer),
      _time(other._time),
      _countDownImages(other._countDownImages),
      _recordingCamera(other._recordingCamera),
      _cameraViewImage(other._cameraViewImage),
      _recordTargetCameras(other._recordTargetCameras) {}

// Constructor and destructor are defined here because the header only forward-declares the types
// held by unique_ptr, and destroying them needs the full types.
ScreenRecorder::ScreenRecorder() = default;
ScreenRecorder::~ScreenRecorder() = default;

std::string ScreenRecorder::TimeText(double seconds) {
  // Example: 125.7 seconds gives 2 minutes and a rest of 5.7, shown as 2:05. Hours are not split
  // off, so 3600 seconds reads 60:00.
  const int minutes = static_cast<int>(std::floor(seconds / 60));
  const int rest = static_cast<int>(std::floor(seconds - 60.0 * minutes));
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", minutes, rest);
  return text;
}

void ScreenRecorder::Awake() { RefreshRenderTexture(); }

void ScreenRecorder::RefreshRenderTexture() {
  auto texture = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 16);
  if (_cameraViewImage) _cameraViewImage->SetTexture(texture);
  for (const Engine::Ref<Engine::Camera>& camera : _recordTargetCameras)
    if (camera) camera->SetTargetTexture(texture);
  // The old texture is released only after the preview and the cameras have been given the new
  // one, so none of them is left with a released target.
  if (_renderTexture) _renderTexture->Release();
  _renderTexture = std::move(texture);
}

void ScreenRecorder::OnApplicationFocus(bool) {
  // The check is the same whether focus is gained or lost; the argument is not used.
  const bool shown = _cameraViewImage && _cameraViewImage->texture();
  if (!shown || (_renderTexture && !_renderTexture->IsCreated())) RefreshRenderTexture();
}

void ScreenRecorder::Start() {
  // The start-up screen size, kept through later orientation changes.
  _videoWidth = Engine::Screen::width();
  _videoHeight = Engine::Screen::height();
  if (Engine::Button* stop = _stopButton ? _stopButton->GetComponent<Engine::Button>() : nullptr)
    stop->onClick.AddListener([self = Engine::Ref<ScreenRecorder>(this)] {
      if (self) self->OnStopRecording(true);
    });
  ResetButtons();
}

void ScreenRecorder::OnApplicationPause(bool paused) {
  if (paused && _isRecording) OnStopRecording(true);
}

void ScreenRecorder::OnDestroy() { ReleaseInputs(); }

void ScreenRecorder::ResetButtons() {
  if (_stopButton) _stopButton->SetActive(false);
  if (_timer) _timer->SetActive(false);
  if (_recordButton) _recordButton->SetActive(true);
}

void ScreenRecorder::OnDeactivateRecordingButtons() {
  for (Engine::GameObject* part : {_recordButton.get(), _stopButton.get(), _timer.get()})
    if (part) part->SetActive(false);
}

void ScreenRecorder::OnActivateRecordingButtons() {
  // False during the countdown, when _isRecording is already true, so all three parts stay hidden
  // then.
  const bool running = _isRecording && !_countingDown;
  if (_recordButton) _recordButton->SetActive(!_isRecording);
  if (_stopButton) _stopButton->SetActive(running);
  if (_timer) _timer->SetActive(running);
}

void ScreenRecorder::OnStartRecording() {
  if (_isRecording) return;
  // Matched by CreateUserMenuOut, which both the cancel path and the save path call.
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode);
  // Set before the countdown begins, so that a second tap returns at the check above.
  _isRecording = true;
  _countingDown = true;
  if (_recordButton) _recordButton->SetActive(false);
  _countDownRoutine = StartCoroutine(CountDown());
}

Engine::Routine ScreenRecorder::CountDown() {
  for (const Engine::Ref<UI::NotificationPanel>& picture : _countDownImages) {
    // An unset picture is skipped without its one-second wait, so three pictures of which one is
    // unset count for two seconds.
    if (!picture) continue;
    if (!picture->gameObject()->activeInHierarchy()) picture->gameObject()->SetActive(true);
    picture->OpenWindow();
    co_await Engine::WaitForSeconds(1);
  }
  // From here on a stop saves a recording; until now it would have cancelled the countdown.
  _countingDown = false;
  _countDownRoutine = {};
  _recordingRoutine = StartCoroutine(Recording());
}

Engine::Routine ScreenRecorder::Recording() {
  if (_stopButton) _stopButton->SetActive(true);
  if (_timer) _timer->SetActive(true);
  Engine::MP4Recorder::Settings settings;
  // Rounds down to an even size, which encoders that store colour at half resolution need: 1125
  // becomes 1124.
  settings.width = _videoWidth - _videoWidth % 2;
  settings.height = _videoHeight - _videoHeight % 2;
  settings.frameRate = kFrameRate;
  settings.videoBitRate = kVideoBitRate;
  settings.keyframeInterval = 2;
  settings.sampleRate = 48000;
  settings.channelCount = 2;
  settings.audioBitRate = kAudioBitRate;
  _clock = std::make_unique<Engine::RealtimeClock>();
  _recorder = Engine::MP4Recorder::Create(settings);
  // The stop button is already showing and _isRecording stays set. A stop then runs Stop, which
  // skips the writing without a recorder and resets the state.
  if (!_recorder) {
    Engine::Debug::LogError("ScreenRecorder: the recorder did not start");
    co_return;
  }
  Engine::Camera* camera = _recordingCamera ? _recordingCamera.get() : Engine::Camera::main();
  _cameraInput = std::make_unique<Engine::CameraInput>(*_recorder, *_clock, camera);
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  // Without a client, player or listener no audio input is made, and the picture is still
  // recorded.
  if (Engine::AudioListener* listener = player ? player->PlayerAudioListener() : nullptr)
    _audioInput = std::make_unique<Engine::AudioInput>(*_recorder, *_clock, listener);
  double elapsed = 0;
  // The loop has no exit of its own: Stop ends it with StopCoroutine. It only updates the running
  // time, while the inputs made above feed the recorder.
  while (true) {
    if (_time) _time->SetText(TimeText(elapsed));
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
}

void ScreenRecorder::ReleaseInputs() {
  // The inputs were built on the recorder and the clock, so they have to go before either of
  // those.
  _audioInput.reset();
  _cameraInput.reset();
}

void ScreenRecorder::OnStopRecording(bool showResult) {
  // Writing the file takes time, so a second stop during it is ignored.
  if (!_isRecording || _saving) return;
  if (_countingDown) {
    // Nothing was recorded yet: the countdown ends here, not in a recording.
    StopCoroutine(_countDownRoutine);
    _countDownRoutine = {};
    _countingDown = false;
    _isRecording = false;
    for (const Engine::Ref<UI::NotificationPanel>& picture : _countDownImages)
      if (picture) picture->gameObject()->SetActive(false);
    Network::NetworkManager::Instance()->CreateUserMenuOut(std::string(kMenuCode));
    ResetButtons();
    return;
  }
  Stop(Engine::Ref<ScreenRecorder>(this), showResult).Forget();
}

Engine::Task<> ScreenRecorder::Stop(Engine::Ref<ScreenRecorder> self, bool showResult) {
  // Set before the first wait, because OnStopRecording relies on it to turn away further calls.
  // _isRecording stays true as well, so no new recording can start until the save is done.
  _saving = true;
  if (_recordingRoutine) StopCoroutine(_recordingRoutine);
  _recordingRoutine = {};
  // The inputs are dropped before the file is finished, so that they add nothing more to it.
  ReleaseInputs();
  // The recorder moves into this task, so it survives the wait below even if the component is
  // destroyed meanwhile.
  std::unique_ptr<Engine::MP4Recorder> recorder = std::move(_recorder);
  std::string path;
  if (recorder) {
    try {
      path = co_await recorder->FinishWriting();
    } catch (const std::exception& error) {
      // A failure leaves the path empty: the gallery step is skipped, but the clean-up below still
      // runs.
      Engine::Debug::LogError(std::string("ScreenRecorder: the recording failed: ") + error.what());
    }
  }
  bool saved = false;
  if (!path.empty()) {
    const std::filesystem::path file(path);
    Engine::Gallery::SaveVideoToGallery(file, kAlbum, file.filename().string(), [&saved](bool ok, std::string to) {
      Engine::Debug::Log("Saved recording to : " + std::string(ok ? "True" : "False") + " " + to);
      saved = ok;
    });
    // The recording stays where it is when the gallery did not take it.
    std::error_code error;
    // The overload with an error code reports a failed removal there and does not throw, so the
    // clean-up that follows is still reached.
    if (saved) std::filesystem::remove(file, error);
  }
  Network::NetworkManager::Instance()->CreateUserMenuOut(std::string(kMenuCode));
  // The component may have been destroyed during the wait. The menu exit is sent in either case;
  // members are touched only after this check.
  if (!self) co_return;
  _clock.reset();
  _saving = false;
  _isRecording = false;
  ResetButtons();
  if (showResult && saved) UI::PlimoraUIManager::Instance().ShowWhiteToast(kSavedMessage, 3, true).Forget();
}

}  // namespace Plimora
