// VideoToMiboAction: the photo studio's page that turns a short gallery video into an avatar motion:
// the picked video is checked against the generation's limits, uploaded to the backend's motion
// generation, the motion file it answers is downloaded into the persistent data folder, and a
// creation made from the first motion template opens the studio's editor with it. Leaving the
// generating screen cancels the flow at its next check. Owned by its GameObject; main thread only.
//
//   page->Show({}, {});      // the studio opens it as its video-to-motion mode
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/photo/MiboPhotoCreatorUI.h"

namespace Plimora {

class VideoToMiboAction : public MiboPhotoCreatorUI {
 public:
  enum class Screens { PickVideo = 0, GeneratingMiboAction = 1 };
  static constexpr std::uintmax_t kMaxFileBytes = 30'000'000;
  static constexpr int kMinHeight = 360, kMaxHeight = 1080;
  static constexpr double kMaxSeconds = 11.0;
  static constexpr const char* kUnusableVideo = "AI 모션 생성에 사용할 수 없는 동영상입니다\nAI 모션 생성 가이드를 확인하세요";

  // What the limits look at in a picked video.
  struct VideoFacts {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    int height = 0;
    double duration = 0;
  };

  Engine::Ref<Engine::GameObject> pickVideoUI, generatingMiboActionUI;
  Engine::Ref<Engine::Button> generatingBackButton, generatingCancelButton;
  std::unique_ptr<Engine::CancellationTokenSource> cancellationTokenSource;

  VideoToMiboAction() = default;
  // A copy starts with no generation running.
  VideoToMiboAction(const VideoToMiboAction& other)
      : MiboPhotoCreatorUI(other),
        pickVideoUI(other.pickVideoUI),
        generatingMiboActionUI(other.generatingMiboActionUI),
        generatingBackButton(other.generatingBackButton),
        generatingCancelButton(other.generatingCancelButton) {}

  // The page's objects: the two screens, their buttons and the create button.
  static void BuildTemplate(Engine::GameObject& root);

  void Start() override;
  void Show(OnCreate onClickCreated, OnClick onClickSelected) override;
  void ShowScreen(Screens screen);
  void CancelGeneratingMiboAction();

  // The first failed limit is logged and gives false.
  static bool CheckVideoClip(Engine::VideoPlayer* player);
  static bool CheckVideoClip(const VideoFacts& video);
  // The downloaded file, under the address's last segment in the persistent data folder.
  static Engine::Task<std::optional<std::filesystem::path>> DownloadBVHFile(std::string bvhUrl);
  // Starts the generation flow and returns at once.
  void OnVideoClipPicked(Engine::VideoPlayer* player);

 private:
  Engine::Task<> Generate(std::string videoPath, Engine::CancellationToken token);
  static void ShowFailure(std::exception_ptr error);
};

}  // namespace Plimora
