// MiboPhotoEditMainUI: the photo editor's stage composer: builds the avatar stage through the data
// service and fills its six layers from the creation (avatar animation, the object in a hand, both
// hands or on the stage, effect, background or AI picture, frame, looping music), replaces one layer
// per stored choice, reloads all on refresh, plays a photo's generated motion, and turns the
// composed frame into a still or an MP4 of one animation run. Owned by its GameObject; main thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/video/AudioInput.h"
#include "engine/video/MP4Recorder.h"
#include "engine/video/RealtimeClock.h"
#include "plimora/photo/GlimmetGroupCode.h"
#include "plimora/photo/HandTypeCode.h"

namespace Engine {
class AnimationClip;
class Texture2D;
}  // namespace Engine

namespace Plimora {

class MiboPhotoEditMainUI : public Engine::Behaviour {
 public:
  static constexpr const char* folderName = "MiboPhoto";
  static constexpr const char* kSavedPhotoText = "사진이 사진첩에 저장되었습니다.";
  static constexpr const char* kSavedVideoText = "영상이 사진첩에 저장되었습니다.";
  static constexpr float kFallbackFrameRate = 30;

  using ImageCallback = std::function<void(std::shared_ptr<Engine::Texture2D>, std::string)>;
  using VideoCallback = std::function<void(std::string, std::string)>;

  Engine::Ref<Engine::Image> frameImage;
  Engine::Ref<Engine::RawImage> defaultImage;
  Engine::Ref<Engine::InputField> inputField;
  Engine::Ref<Engine::GameObject> avatarArea;  // the stage template
  std::shared_ptr<Engine::AssetBundle> loadedAvatarAssetBundle;
  std::shared_ptr<Engine::AssetBundle> loadedObjectAssetBundle;
  std::vector<Engine::Ref<Engine::GameObject>> createObject;
  std::shared_ptr<Engine::AssetBundle> loadedEffectAssetBundle;
  std::vector<Engine::Ref<Engine::GameObject>> effectObject;
  Engine::Ref<Engine::AudioSource> audioSource;
  float audioVolume = 1.0f;
  Engine::Ref<Engine::GameObject> recodeStateObject;
  Engine::Coroutine _recordingRoutine{};
  std::unique_ptr<Engine::MP4Recorder> aosRecorder;
  std::unique_ptr<Engine::AudioInput> audioInput;
  bool textureInput = false;  // frames go straight to aosRecorder while set

  MiboPhotoEditMainUI() = default;
  MiboPhotoEditMainUI(const MiboPhotoEditMainUI& other);
  ~MiboPhotoEditMainUI() override;

  void OnEnable() override;
  void OnDisable() override;

  void ChangeAvatarState(bool show);
  Engine::AudioSource* AudioSource() const { return audioSource.get(); }

  // ---- layers ----
  void InitObjects();
  Engine::Routine LoadAnimation(std::string path);
  Engine::Routine LoadObject(std::string path, HandTypeCode hand);
  Engine::Routine LoadEffect(std::string path);
  void OnChangeInit();
  Engine::Task<> OnChangeValue(GlimmetGroupCode group);

  // ---- capture and recording ----
  void CaptureImage(bool isSend, ImageCallback callback);
  void RecordVideo(Engine::GameObject* indicator, bool isSend, VideoCallback callback);
  // The text that goes with the photo: the send text when there is one, else the input field's.
  std::string PhotoText() const;
  // The recorder's size for a frame rectangle: each side lowered to even.
  static int EvenSize(int pixels) { return pixels - pixels % 2; }
  // Frames of one run of a clip: length times rate, rounded up, at least one.
  static int FrameCount(float length, float frameRate);
  static std::string PhotoFileName();
  // The clip a recording lasts: the motion's while it plays, else the animator's first one.
  std::shared_ptr<Engine::AnimationClip> RecordingClip() const;

 private:
  Engine::Task<> InitAvatarArea();
  Engine::Routine SetObject();
  Engine::Routine SetEffect();
  Engine::Task<> SetFrame();
  Engine::Task<> SetMusic();
  Engine::Task<> SetBackground();
  void DestroyPlaced(std::vector<Engine::Ref<Engine::GameObject>>& placed);
  static void UnloadObjectBundle(std::shared_ptr<Engine::AssetBundle>& bundle);
  static void UnloadKeeping(std::shared_ptr<Engine::AssetBundle>& bundle);
  void ReleaseInputBlock();

  Engine::Task<> CaptureFlow(bool isSend, ImageCallback callback);
  Engine::Routine CaptureTexture(bool isSend, ImageCallback callback);
  Engine::Task<> RecordFlow(bool isSend, VideoCallback callback);
  Engine::Routine StartRecord(bool isSend, VideoCallback callback);
  Engine::Task<> SaveVideo(bool isSend, VideoCallback callback);
  void HideHandle();
  void ShowSaved(const char* text, std::string path);
  void DropRecorder();

  Engine::RealtimeClock clock_;
};

}  // namespace Plimora
