// The editor stage's capture of a still and recording of one animation run, with the music.
#include <cmath>
#include <cstdio>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Permission.h"
#include "engine/render/Texture2D.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoEditMainUI.h"
#include "plimora/photo/MiboPhotoUtility.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

int MiboPhotoEditMainUI::FrameCount(float length, float frameRate) {
  return std::max(1, static_cast<int>(std::ceil(length * frameRate)));
}

std::string MiboPhotoEditMainUI::PhotoFileName() { return MiboPhotoUtility::TimedPngName("MiboPhoto_"); }

std::string MiboPhotoEditMainUI::PhotoText() const {
  // The send text is looked at first, so text typed into the field counts only while the send text
  // is empty. With neither, or with no field set, the result is an empty string and not an error.
  const std::string& sendText = MiboPhotoDataManager::Instance().InputText();
  if (!sendText.empty()) return sendText;
  return inputField ? inputField->text() : std::string();
}

std::shared_ptr<Engine::AnimationClip> MiboPhotoEditMainUI::RecordingClip() const {
  MiboPhotoDataManager& data = MiboPhotoDataManager::Instance();
  // While a motion plays there is no falling back to the animator: a missing animation component
  // gives null even if the animator has clips. StartRecord takes null as a length of 0 and records
  // a single frame.
  if (data.IsPlayingMiboMotion()) {
    Engine::Animation* motion = data.GetAvatarAnimation();
    return motion ? motion->clip() : nullptr;
  }
  Engine::Animator* animator = data.GetAvatarAnimator();
  if (!animator || !animator->runtimeAnimatorController()) return nullptr;
  const auto clips = animator->runtimeAnimatorController()->animationClips();
  // Only the first clip sets the length; a controller with several clips is still recorded for the
  // run of that one.
  return clips.empty() ? nullptr : clips.front();
}

void MiboPhotoEditMainUI::HideHandle() {
  if (MiboPhotoAvatarArea* area = MiboPhotoDataManager::Instance().GetAvatarArea())
    if (Engine::GameObject* handle = area->HandleObject()) handle->SetActive(false);
}

// Shown only for a file the gallery saved: its confirm button shares that file.
void MiboPhotoEditMainUI::ShowSaved(const char* text, std::string path) {
  if (path.empty()) return;
  // The popup can outlive this stage, so its button holds a checked reference and does nothing
  // once the stage is gone.
  const Engine::Ref<MiboPhotoEditMainUI> self(this);
  using namespace UI;
  auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(text) |
                addConfirmButtonClicked([self, path] {
                  if (self) self->StartCoroutine(MiboPhotoUtility::ShareFile(path));
                });
  if (popup) popup->Show();
}

// ---- still ----

void MiboPhotoEditMainUI::CaptureImage(bool isSend, ImageCallback callback) {
  CaptureFlow(isSend, std::move(callback)).Forget();
}

Engine::Task<> MiboPhotoEditMainUI::CaptureFlow(bool isSend, ImageCallback callback) {
  // Taken before the wait, because the permission answer can come after the stage is destroyed;
  // after it, only this reference and the parameters are used. A refusal ends the flow without
  // calling the callback.
  const Engine::Ref<MiboPhotoEditMainUI> self(this);
  if (!co_await MiboPhotoUtility::AskGalleryPermission(std::string(Engine::Permission::kGalleryWriteImages))) co_return;
  if (self && self->gameObject()->activeInHierarchy()) self->StartCoroutine(self->CaptureTexture(isSend, std::move(callback)));
}

Engine::Routine MiboPhotoEditMainUI::CaptureTexture(bool isSend, ImageCallback callback) {
  HideHandle();
  // The handle has just been switched off, and a frame must be drawn without it before the picture
  // is read. The frame image is checked after the wait because it can go away meanwhile.
  co_await Engine::WaitForEndOfFrame();
  if (!frameImage) co_return;
  std::shared_ptr<Engine::Texture2D> picture = MiboPhotoUtility::GetTexture(*frameImage->rectTransform());
  const std::string name = PhotoFileName();
  const std::string saved = MiboPhotoUtility::SaveCapturedImage(name, *picture);
  co_await Engine::WaitForEndOfFrame();
  Engine::Debug::Log("Save Success : " + name);
  const std::string text = PhotoText();
  // The picture goes to the gallery in both cases. Sending hands the texture and text to the
  // caller and shows no popup; otherwise the popup offers the saved file.
  if (isSend) {
    if (callback) callback(picture, text);
  } else {
    ShowSaved(kSavedPhotoText, saved);
  }
}

// ---- video ----

void MiboPhotoEditMainUI::RecordVideo(Engine::GameObject* indicator, bool isSend, VideoCallback callback) {
  // The first indicator is kept for later recordings; another one passed while it still exists is
  // ignored.
  if (!recodeStateObject) recodeStateObject = indicator;
  RecordFlow(isSend, std::move(callback)).Forget();
}

Engine::Task<> MiboPhotoEditMainUI::RecordFlow(bool isSend, VideoCallback callback) {
  const Engine::Ref<MiboPhotoEditMainUI> self(this);
  if (!co_await MiboPhotoUtility::AskGalleryPermission(std::string(Engine::Permission::kGalleryWriteVideos))) co_return;
  if (!self || !self->gameObject()->activeInHierarchy()) co_return;
  self->_recordingRoutine = self->StartCoroutine(self->StartRecord(isSend, std::move(callback)));
}

Engine::Routine MiboPhotoEditMainUI::StartRecord(bool isSend, VideoCallback callback) {
  if (recodeStateObject) recodeStateObject->SetActive(true);
  HideHandle();
  co_await Engine::WaitForEndOfFrame();
  if (!frameImage) co_return;
  // This first picture is taken only for its size, which the recorder needs before any frame is
  // committed.
  std::shared_ptr<Engine::Texture2D> probe = MiboPhotoUtility::GetTexture(*frameImage->rectTransform());
  // A new clock for each recording, set before the audio input is made, so that music and frames
  // are stamped from the same clock.
  clock_ = Engine::RealtimeClock();
  const std::shared_ptr<Engine::AnimationClip> clip = RecordingClip();
  const float length = clip ? clip->length() : 0;
  const float frameRate = clip && clip->frameRate() > 0 ? clip->frameRate() : kFallbackFrameRate;
  if (!aosRecorder) {
    co_await Engine::WaitForEndOfFrame();
    Engine::MP4Recorder::Settings settings;
    settings.width = EvenSize(probe->width());
    settings.height = EvenSize(probe->height());
    settings.frameRate = frameRate;
    settings.videoBitRate = 10'000'000;
    settings.keyframeInterval = 2;
    settings.sampleRate = 48000;
    settings.channelCount = 2;
    settings.audioBitRate = 96'000;
    aosRecorder = Engine::MP4Recorder::Create(settings);
    if (!aosRecorder) co_return;
    textureInput = true;
    if (audioSource) audioInput = std::make_unique<Engine::AudioInput>(*aosRecorder, clock_, audioSource.get());
  }
  probe.reset();
  const int frames = FrameCount(length, frameRate);
  // Read back from the recorder and not from the probe, since every committed frame has to match
  // the size the recorder was created with.
  const int width = aosRecorder->settings().width, height = aosRecorder->settings().height;
  // The count ends the recording, not the time passed: one picture per drawn frame, stamped with
  // the real time. A 1-second clip at 30 frames a second gives 30 passes, however long they take.
  for (int count = 0; count < frames; ++count) {
    std::shared_ptr<Engine::Texture2D> shot = MiboPhotoUtility::GetTexture(*frameImage->rectTransform());
    // An odd rectangle records without its last column or row.
    if (shot->width() != width || shot->height() != height) {
      auto even = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, false);
      even->SetPixels(shot->GetPixels(0, 0, width, height));
      even->Apply();
      shot = std::move(even);
    }
    if (textureInput) aosRecorder->CommitFrame(*shot, clock_.timestamp());
    co_await Engine::WaitForEndOfFrame();
  }
  co_await Engine::WaitForEndOfFrame();
  SaveVideo(isSend, std::move(callback)).Forget();
}

Engine::Task<> MiboPhotoEditMainUI::SaveVideo(bool isSend, VideoCallback callback) {
  const Engine::Ref<MiboPhotoEditMainUI> self(this);
  _recordingRoutine = {};
  // The audio input was built on the recorder, so it goes first, and no frame is committed once
  // the flag is down. Both must happen before the recorder leaves the member and finishes its
  // file.
  audioInput.reset();
  textureInput = false;
  if (!aosRecorder) co_return;
  // The recorder lives on until the file is written, even when the stage goes first.
  std::shared_ptr<Engine::MP4Recorder> recorder(std::move(aosRecorder));
  std::string path;
  try {
    path = co_await recorder->FinishWriting();
  } catch (const std::exception& error) {
    // The indicator stays up and the input blocked until the editor closes.
    Engine::Debug::LogError(std::string("[MiboPhoto] the recording did not finish: ") + error.what());
    co_return;
  }
  // The stage may have been destroyed while the file was written, so from here on members are
  // reached only through the reference.
  if (!self) co_return;
  Engine::Debug::Log("Save Success : " + path);
  const std::string text = self->PhotoText();
  const std::string saved = MiboPhotoUtility::MoveVideoFileToAndroidGallery(path);
  // The caller gets the recorder's own path, not the gallery's. It is called before DropRecorder,
  // so the indicator is still up at that moment.
  if (isSend) {
    if (callback) callback(path, text);
  } else if (!saved.empty()) {
    self->ShowSaved(kSavedVideoText, path);
  }
  self->DropRecorder();
}

void MiboPhotoEditMainUI::DropRecorder() {
  // Released before the recorder it feeds. After SaveVideo both are already empty, and what
  // remains to do is hiding the indicator.
  audioInput.reset();
  textureInput = false;
  aosRecorder.reset();
  if (recodeStateObject) recodeStateObject->SetActive(false);
}

}  // namespace Plimora
