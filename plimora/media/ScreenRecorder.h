// ScreenRecorder: records the screen to the gallery. So far only its buttons, which the client root
// shows again after special modes: the record button, or while a recording runs the stop button and
// the timer; recording comes with the media's own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class ScreenRecorder : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _recordButton;
  Engine::Ref<Engine::GameObject> _stopButton;
  Engine::Ref<Engine::GameObject> _timer;

  ScreenRecorder() = default;
  ScreenRecorder(const ScreenRecorder& other)
      : Engine::Behaviour(other),
        _recordButton(other._recordButton),
        _stopButton(other._stopButton),
        _timer(other._timer) {}

  void OnActivateRecordingButtons();
  // Hides the record button, or while recording the stop button and the timer.
  void OnDeactivateRecordingButtons();
  bool IsRecording() const { return _isRecording; }

 private:
  bool _isRecording = false;
};

}  // namespace Plimora
