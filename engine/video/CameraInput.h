// CameraInput: feeds a recorder what a camera sees: at the end of every frame the camera renders
// into a target of the recording's size, and the picture is committed with the clock's time stamp.
// Stops when it goes. Owned by its creator, who keeps the recorder and clock alive longer; main
// thread only.
//
//   Engine::CameraInput frames(*recorder, clock, camera);
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/video/MP4Recorder.h"
#include "engine/video/RealtimeClock.h"

namespace Engine {

class CameraInput {
 public:
  CameraInput(MP4Recorder& recorder, const RecordingClock& clock, Camera* camera);
  ~CameraInput();
  CameraInput(const CameraInput&) = delete;
  CameraInput& operator=(const CameraInput&) = delete;

 private:
  void Capture();

  MP4Recorder& recorder_;
  const RecordingClock& clock_;
  Ref<Camera> camera_;
  std::shared_ptr<RenderTexture> target_;
  Texture2D picture_;
  EventHandle hook_;
};

}  // namespace Engine
