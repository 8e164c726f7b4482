// TivraShortsMainUI: the preview of the shorts panel: the performer's picture or looping video over
// the chosen frame, the still capture of the preview's rectangle into the gallery and the recording
// of exactly one pass of the performer's video with its sound. Owned by its GameObject under the
// panel; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/AudioInput.h"
#include "engine/video/MP4Recorder.h"
#include "engine/video/RealtimeClock.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/backend/GlimmetRecords.h"
#include "plimora/media/TivraShortLip.h"
#include "plimora/media/TivraShortsEmotion.h"
#include "plimora/media/TivraShortsFrame.h"
#include "plimora/ui/NotificationPanel.h"

namespace Engine {
class Animator;
class RuntimeAnimatorController;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Plimora {

class RenderTextureClick;
class TivraSceneEditUI;
class TivraSceneSelectUI;
class TivraShortsAvatarController;
class TivraShortsUI;

class TivraShortsMainUI : public Engine::Behaviour {
 public:
  static constexpr const char* kAlbum = "Plimora";
  static constexpr const char* kPicturePrefix = "TivraShorts_";
  static constexpr float kFrameRate = 30;
  static constexpr int kVideoBitRate = 10'000'000;
  static constexpr float kKeyframeSeconds = 2;
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  static constexpr int kAudioBitRate = 96'000;

  // Set on the template.
  Engine::Ref<Engine::Image> backgroundImage;
  Engine::Ref<Engine::GameObject> recodingStateImage;
  Engine::Ref<Engine::RawImage> originImage;
  Engine::Ref<Engine::GameObject> titleObject;
  // [0] after a picture is saved, [1] after a video is saved.
  std::vector<Engine::Ref<UI::NotificationPanel>> successPopup;
  Engine::Ref<UI::NotificationPanel> errorPopup;
  // On originImage's object; loops.
  Engine::Ref<Engine::VideoPlayer> videoPlayer;
  Engine::Ref<RenderTextureClick> renderTextureClick;
  Engine::Ref<TivraSceneSelectUI> selectUI;
  Engine::Ref<TivraSceneEditUI> editUI;
  // Emotions replace its first clip.
  std::shared_ptr<Engine::RuntimeAnimatorController> runtimeAnimationController;

  std::shared_ptr<Engine::RuntimeAnimatorController> defaultAnimationController;
  std::optional<TivraShortEmotionInfo> currentEmotionInfo;
  Engine::Ref<TivraShortsAvatarController> avatarController;
  std::optional<TivraShortLip> lipData;
  Engine::Ref<Engine::SkinnedMeshRenderer> lipRenderer;

  bool isInit = false;
  bool isEditMode = false;
  bool isPlay = false;
  bool isRecord = false;

  TivraShortsMainUI() = default;
  TivraShortsMainUI(const TivraShortsMainUI& other);
  ~TivraShortsMainUI() override;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void Initialize();
  void SetMode(bool state);
  void ChangeVideoPlayerState(bool state, const std::string& filePath = "");

  // ---- scene loading and lip playback ----
  // A template chosen in the scene list.
  void StartScene(const Network::GlimmetTemplate& t);
  // Fire and forget.
  void ChangeScene(Network::GlimmetTemplate t);
  Engine::Routine LoadAnimation(std::string path, Network::GlimmetTemplate t);
  Engine::Task<> SetOriginImage(std::string url, std::string templateUrl, Network::GlimmetTemplateTypeCode code);
  Engine::Task<> SetMotion(std::string url);
  // An emotion from the edit lists, or none.
  void ChangeAvatar(const std::optional<TivraShortEmotionInfo>& info);
  void ChangeFrame(const TivraShortFrameInfo& info);
  Network::GlimmetTemplateTypeCode OriginalTypeCode() const { return _originalType; }

  // ---- capture and recording ----
  // The screen pixels under the preview's rectangle; call at the end of the frame.
  std::shared_ptr<Engine::Texture2D> GetTexture() const;
  Engine::Routine Capture();
  void SaveCapturedImage(std::shared_ptr<Engine::Texture2D> tex);
  void SaveImageIOS(std::shared_ptr<Engine::Texture2D> tex);
  void CaptureVideo();
  void OnVideoEnd(Engine::VideoPlayer* vp);
  // Fire and forget.
  void SaveVideo(bool isCancel);
  // Whether the gallery took the file; only then is the source deleted.
  bool MoveVideoFileToAndroidGallery(const std::filesystem::path& sourcePath);
  Engine::Task<bool> MoveVideoFileToiOSGallery(std::filesystem::path sorucePath);
  bool GetRecordingState() const { return isRecord; }
  // Armed or recording.
  bool IsRecordingArmed() const { return static_cast<bool>(_recordingRoutine); }
  // An armed recording that has written nothing yet is dropped.
  void DropArmedRecording();
  void CloseAllToash();

  static std::string PictureName();
  // The recorder takes only even sizes.
  static int EvenSize(int size) { return size - size % 2; }

 private:
  Engine::Task<> RunChangeScene(Network::GlimmetTemplate t, std::uint64_t scene);
  void ApplyLip(float t);
  void ShowLipMouth(bool lip);
  void LockSceneList(bool locked);
  Engine::Animator* AvatarAnimator() const;

  Engine::Routine CaptureVideoRoutine();
  Engine::Task<> RunSaveVideo(bool isCancel);
  void StopRecordingRoutine();
  void CommitFrame();
  void OpenToast(UI::NotificationPanel* toast);
  void Report();
  TivraShortsUI* Panel() const;

  Engine::Coroutine _recordingRoutine;
  std::unique_ptr<Engine::MP4Recorder> recorder;
  bool textureInput = false;
  std::unique_ptr<Engine::AudioInput> audioInput;
  Engine::FrameRealtimeClock clock;
  std::int64_t _lastSlot = -1;  // the frame slot of the last committed picture
  Engine::EventHandle _videoEnd;
  std::uint64_t _sceneNo = 0;  // a later scene ends the flows of an earlier one
  Network::GlimmetTemplateTypeCode _originalType = Network::GlimmetTemplateTypeCode::NonType;
};

}  // namespace Plimora
