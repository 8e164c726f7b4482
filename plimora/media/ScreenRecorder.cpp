#include "plimora/media/ScreenRecorder.h"

namespace Plimora {

void ScreenRecorder::OnDeactivateRecordingButtons() {
  for (Engine::GameObject* part : {_recordButton.get(), _stopButton.get(), _timer.get()})
    if (part) part->SetActive(false);
}

void ScreenRecorder::OnActivateRecordingButtons() {
  if (_recordButton) _recordButton->SetActive(!_isRecording);
  if (_stopButton) _stopButton->SetActive(_isRecording);
  if (_timer) _timer->SetActive(_isRecording);
}

}  // namespace Plimora
