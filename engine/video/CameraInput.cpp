/*
 * Renders the camera once more at each end of frame, reads the result back and commits it. The
 * target and the picture take the recorder's size, and the picture is RGBA32, because CommitFrame
 * refuses anything else.
 */
#include "engine/video/CameraInput.h"

#include "engine/core/Engine.h"

namespace Engine {

CameraInput::CameraInput(MP4Recorder& recorder, const RecordingClock& clock, Camera* camera)
    : recorder_(recorder),
      clock_(clock),
      camera_(camera),
      target_(std::make_shared<RenderTexture>(recorder.settings().width, recorder.settings().height, 24)),
      picture_(recorder.settings().width, recorder.settings().height, TextureFormat::RGBA32, false) {
  hook_ = AddFrameHook(FrameHook::EndOfFrame, [this] { Capture(); });
}

CameraInput::~CameraInput() { RemoveFrameHook(hook_); }

void CameraInput::Capture() {
  Camera* camera = camera_.get();
  // Once the camera is gone no more pictures are committed.
  if (!camera) return;
  // The camera draws into the recording's target for this one render; its own target is kept.
  const std::shared_ptr<RenderTexture> own = camera->targetTexture();
  camera->SetTargetTexture(target_);
  camera->Render();
  camera->SetTargetTexture(own);
  // ReadPixels reads the active render target, so the recording's is made active for the read and
  // the former one put back.
  RenderTexture* previous = RenderTexture::active();
  RenderTexture::SetActive(target_.get());
  picture_.ReadPixels(Rect(0, 0, float(target_->width()), float(target_->height())), 0, 0, false);
  RenderTexture::SetActive(previous);
  recorder_.CommitFrame(picture_, clock_.timestamp());
}

}  // namespace Engine
