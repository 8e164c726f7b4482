#include "plimora/media/ScreenRecorder.h"

namespace Plimora {

void ScreenRecorder::OnActivateRecordingButtons() {
  if (_recordButton) _recordButton->SetActive(!_isRecording);
  if (_stopButton) _stopButton->SetActive(_isRecording);
  if (_timer) _timer->SetActive(_isRecording);
}

}  // namespace Plimora
