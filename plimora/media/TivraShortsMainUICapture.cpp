// The preview's still capture and its recording of one pass of the performer's video.
#include <cmath>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Permission.h"
#include "engine/ui/RectTransform.h"
#include "plimora/games/MissionReporter.h"
#include "plimora/media/GalleryPhoto.h"
#include "plimora/media/TivraShortsMainUI.h"
#include "plimora/media/TivraShortsUI.h"
#include "plimora/photo/MiboPhotoUtility.h"

namespace Plimora {

namespace {

bool AsksFirst() { return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer; }

}  // namespace

std::string TivraShortsMainUI::PictureName() { return MiboPhotoUtility::TimedPngName(kPicturePrefix); }

TivraShortsUI* TivraShortsMainUI::Panel() const { return GetComponentInParent<TivraShortsUI>(true); }

void TivraShortsMainUI::Report() {
  if (MissionReporter* reporter = GetComponentInParent<MissionReporter>(true)) reporter->OnReport();
}

void TivraShortsMainUI::OpenToast(UI::NotificationPanel* toast) {
  if (!toast) return;
  // CloseAllToash switches the panels' objects off, so the object must be on again before its
  // window opens.
  if (!toast->gameObject()->activeSelf()) toast->gameObject()->SetActive(true);
  toast->OpenWindow();
}

void TivraShortsMainUI::CloseAllToash() {
  for (const Engine::Ref<UI::NotificationPanel>& toast : successPopup)
    if (toast) toast->gameObject()->SetActive(false);
  if (errorPopup) errorPopup->gameObject()->SetActive(false);
}

std::shared_ptr<Engine::Texture2D> TivraShortsMainUI::GetTexture() const {
  const auto* rect = GetComponent<Engine::RectTransform>();
  return rect ? MiboPhotoUtility::GetTexture(*rect) : nullptr;
}

// ---- still ----

Engine::Routine TivraShortsMainUI::Capture() {
  // Toasts go before the frame is drawn, so one left open from the last save cannot be in the
  // picture.
  CloseAllToash();
  co_await Engine::WaitForEndOfFrame();
  std::shared_ptr<Engine::Texture2D> picture = GetTexture();
  if (!picture) co_return;
  if (AsksFirst())
    SaveImageIOS(std::move(picture));
  else
    SaveCapturedImage(std::move(picture));
}

// Success shows, and counts for the mission, only once the gallery has the picture.
void TivraShortsMainUI::SaveCapturedImage(std::shared_ptr<Engine::Texture2D> tex) {
  if (!tex) return;
  bool saved = false;
  Engine::Gallery::SaveImageToGallery(*tex, kAlbum, PictureName(), [&saved](bool ok, std::string path) {
    GalleryPhoto::LogSaved(ok, path);
    saved = ok;
  });
  if (!saved) return;
  if (!successPopup.empty()) OpenToast(successPopup[0].get());
  Report();
}

void TivraShortsMainUI::SaveImageIOS(std::shared_ptr<Engine::Texture2D> tex) {
  // The permission answer may come after this object is gone, so both callbacks check the
  // reference first.
  const Engine::Ref<TivraShortsMainUI> self(this);
  GalleryPhoto::WithGalleryPermission(
      [self, tex] {
        if (self) self->SaveCapturedImage(tex);
      },
      [self] {
        if (self) self->OpenToast(self->errorPopup.get());
      });
}

// ---- video ----

void TivraShortsMainUI::CaptureVideo() {
  // One recording at a time: the handle is set from arming until StopRecordingRoutine clears it.
  if (_recordingRoutine) return;
  CloseAllToash();
  if (recodingStateImage) recodingStateImage->SetActive(true);
  _recordingRoutine = StartCoroutine(CaptureVideoRoutine());
}

// The first loop end after arming starts the recording and the next one saves it. Armed 4 seconds
// into a 10 second video, it waits 6 seconds and then records the full 10.
void TivraShortsMainUI::OnVideoEnd(Engine::VideoPlayer* /*vp*/) {
  if (isRecord) {
    isRecord = false;
    SaveVideo(false);
  } else if (_recordingRoutine) {
    isRecord = true;
  }
}

Engine::Routine TivraShortsMainUI::CaptureVideoRoutine() {
  co_await Engine::WaitForEndOfFrame();
  // Taken only for its size, which the recorder needs when it is created. EvenSize turns 1081 x
  // 1921 into 1080 x 1920.
  std::shared_ptr<Engine::Texture2D> sizing = GetTexture();
  clock = Engine::FrameRealtimeClock();
  if (!recorder) {
    // The recording starts with a new pass.
    while (!isRecord) co_await Engine::NextFrame();
    Engine::MP4Recorder::Settings settings;
    settings.width = sizing ? EvenSize(sizing->width()) : 0;
    settings.height = sizing ? EvenSize(sizing->height()) : 0;
    settings.frameRate = kFrameRate;
    settings.codec = Engine::VideoCodec::HEVC;
    settings.videoBitRate = kVideoBitRate;
    settings.keyframeInterval = kKeyframeSeconds;
    settings.sampleRate = kSampleRate;
    settings.channelCount = kChannels;
    settings.audioBitRate = kAudioBitRate;
    recorder = Engine::MP4Recorder::Create(settings);
    if (!recorder) {
      SaveVideo(true);
      co_return;
    }
    // Stamped from the pass's start, so the file holds the pass and not the wait before it.
    clock = Engine::FrameRealtimeClock();
    textureInput = true;
    // Sound and pictures are stamped from the same clock, which keeps them together in the file.
    if (Engine::AudioSource* source = videoPlayer ? videoPlayer->GetTargetAudioSource(0) : nullptr)
      audioInput = std::make_unique<Engine::AudioInput>(*recorder, clock, source);
    sizing.reset();
    co_await Engine::WaitForEndOfFrame();
  }
  // No real slot is -1, so the first picture, in slot 0, is not taken for a repeat.
  _lastSlot = -1;
  // Has no exit of its own; StopRecordingRoutine ends it from outside.
  while (true) {
    CommitFrame();
    co_await Engine::WaitForEndOfFrame();
  }
}

// At most one picture per frame slot of the recording's rate: frames drawn faster would each get the
// next slot and stretch the video.
void TivraShortsMainUI::CommitFrame() {
  if (!recorder || !textureInput) return;
  const std::int64_t stamp = clock.timestamp();
  // At 30 pictures a second, stamps of 0, 17, 33 and 50 ms round to slots 0, 1, 1 and 2, so the
  // picture at 33 ms is skipped.
  const auto slot = static_cast<std::int64_t>(std::llround(double(stamp) * kFrameRate / 1e9));
  if (slot == _lastSlot) return;
  std::shared_ptr<Engine::Texture2D> shot = GetTexture();
  // The slot stays open here, so a later frame within it can still fill it.
  if (!shot) return;
  // The size was fixed when the recorder was created, so each picture is held against its settings
  // and not against the current rectangle.
  const int width = recorder->settings().width, height = recorder->settings().height;
  // An odd rectangle records without its last column or row.
  if (shot->width() != width || shot->height() != height) {
    auto even = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, false);
    even->SetPixels(shot->GetPixels(0, 0, width, height));
    even->Apply();
    shot = std::move(even);
  }
  recorder->CommitFrame(*shot, stamp);
  _lastSlot = slot;
}

// Clearing the handle and isRecord together returns to the idle state, in which OnVideoEnd ignores
// further loops and CaptureVideo may arm again.
void TivraShortsMainUI::StopRecordingRoutine() {
  if (_recordingRoutine) StopCoroutine(_recordingRoutine);
  _recordingRoutine = {};
  isRecord = false;
}

void TivraShortsMainUI::DropArmedRecording() {
  // A recorder exists only once the awaited pass has begun; from then on the recording has to end
  // through SaveVideo.
  if (recorder) return;
  StopRecordingRoutine();
  if (recodingStateImage) recodingStateImage->SetActive(false);
}

// Hiding the preview cancels a running recording, whose file is deleted, and drops one that is
// only armed.
void TivraShortsMainUI::OnDisable() {
  if (recorder)
    SaveVideo(true);
  else
    DropArmedRecording();
}

void TivraShortsMainUI::SaveVideo(bool isCancel) { RunSaveVideo(isCancel).Forget(); }

// Ends a recording for success, cancel and failure alike. The routine stops first so that no
// picture is committed while the file is being finished.
Engine::Task<> TivraShortsMainUI::RunSaveVideo(bool isCancel) {
  const Engine::Ref<TivraShortsMainUI> self(this);
  StopRecordingRoutine();
  // The sound input writes to the recorder, so it goes before the recorder is finished and
  // destroyed.
  audioInput.reset();
  textureInput = false;
  // Moved out before the first wait: the member is null from here on, so an OnDisable during the
  // wait finds nothing to cancel and the file is not finished twice.
  std::unique_ptr<Engine::MP4Recorder> finishing = std::move(recorder);
  bool saved = false;
  if (finishing) {
    std::string path;
    try {
      // A failure leaves the path empty, which skips the gallery but still reaches the cleanup of
      // the panel below.
      path = co_await finishing->FinishWriting();
    } catch (const std::exception& error) {
      Engine::Debug::LogError(std::string("[TivraShorts] recording failed: ") + error.what());
    }
    finishing.reset();
    // Even a cancelled recording is finished first, since that yields the path of the file to
    // remove.
    if (isCancel) {
      Engine::Debug::Log("Recording Cancel");
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove(path, ignored);
    } else if (!path.empty()) {
      saved = AsksFirst() ? co_await MoveVideoFileToiOSGallery(path) : MoveVideoFileToAndroidGallery(path);
      Engine::Debug::Log((saved ? "Recording Success : " : "[TivraShorts] recording not saved: ") + path);
    }
  }
  // The object may have been destroyed during the waits, so its fields are touched only after this
  // check.
  if (!self) co_return;
  if (saved && successPopup.size() > 1) OpenToast(successPopup[1].get());
  if (recodingStateImage) recodingStateImage->SetActive(false);
  if (TivraShortsUI* panel = Panel()) panel->ChangeRecordingObjectState(false);
}

bool TivraShortsMainUI::MoveVideoFileToAndroidGallery(const std::filesystem::path& sourcePath) {
  // A file the gallery did not take stays where it was written.
  if (MiboPhotoUtility::MoveVideoFileToAndroidGallery(sourcePath).empty()) return false;
  std::error_code ignored;
  // The gallery already has the video, so a failed delete is ignored and the result is still true.
  std::filesystem::remove(sourcePath, ignored);
  Report();
  return true;
}

// The path is taken by value because it must outlive the wait for the permission answer.
Engine::Task<bool> TivraShortsMainUI::MoveVideoFileToiOSGallery(std::filesystem::path sorucePath) {
  const Engine::Ref<TivraShortsMainUI> self(this);
  if (!co_await MiboPhotoUtility::AskGalleryPermission(std::string(Engine::Permission::kGalleryWriteVideos)))
    co_return false;
  // After the permission question the move is the same as on Android. If the preview has gone
  // meanwhile, the result is false and the file stays.
  co_return self && self->MoveVideoFileToAndroidGallery(sorucePath);
}

}  // namespace Plimora
