#include "plimora/media/ScreenRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/MediaDecoder.h"
#include "plimora/core/Client.h"
#include "plimora/core/Utility.h"
#include "plimora/media/MediaTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// The client root's recorder on an odd-sized screen, filming a red block on blue.
class ScreenRecorderTest : public Testing::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    LoadSceneWithPopups();
    Engine::Screen::SetResolution(161, 121);
    recorder = Client::Instance()->Recorder();
    ASSERT_NE(recorder, nullptr);
    auto* camera = Engine::GameObject::Create("FilmCamera")->AddComponent<Engine::Camera>();
    camera->transform()->SetPosition({0, 0, -4});
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0, 0, 1));
    Engine::GameObject* block = Engine::Primitives::Create(Engine::PrimitiveType::Cube);
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Color"));
    material->SetColor("_Color", Engine::Color(1, 0, 0));
    block->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    recorder->_recordingCamera = camera;
    engine.Frames(1);  // the recorder takes the screen size at its first frame
  }
  bool Shown(const Engine::Ref<Engine::GameObject>& part) { return part && part->activeInHierarchy(); }
  // The reports of entering and leaving the recording menu.
  std::size_t RecordingReports() {
    std::size_t count = 0;
    for (const auto& r : backend.Requests("Usage/CreateUserMenuUsage")) count += r.Field("menuCode") == "2207";
    return count;
  }
  std::vector<std::filesystem::path> Album() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Gallery::AlbumPath("Plimora"), error))
      files.push_back(entry.path());
    return files;
  }

  ScreenRecorder* recorder = nullptr;
};

TEST_F(ScreenRecorderTest, TheTimeReadsMinutesAndTwoDigitSeconds) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{0, "0:00"}, {5.2, "0:05"}, {59.99, "0:59"}, {60, "1:00"}, {754, "12:34"}};
  for (const auto& c : cases) EXPECT_EQ(ScreenRecorder::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(ScreenRecorderTest, ARecordingAtAnEvenSizeIsSavedToTheAlbumWhenTheAppPauses) {
  EXPECT_EQ(recorder->VideoWidth(), 161);
  recorder->OnStartRecording();
  EXPECT_TRUE(recorder->IsRecording());
  EXPECT_FALSE(Shown(recorder->_stopButton)) << "no stop button during the countdown";
  ASSERT_TRUE(TickUntil([&] { return Shown(recorder->_stopButton); }, 20s));
  EXPECT_GE(Engine::Time::time(), 3.0) << "three countdown pictures, one a second";
  // The size stays the start-up one after the screen turns.
  Engine::Screen::SetResolution(121, 161);
  const double started = Engine::Time::time();
  ASSERT_TRUE(TickUntil([&] { return Engine::Time::time() - started >= 5.01; }, 60s));
  EXPECT_EQ(recorder->_time->text(), "0:05");

  Engine::Application::Pause(true);
  ASSERT_TRUE(TickUntil([&] { return !recorder->IsRecording(); }, 30s));
  Engine::Application::Pause(false);
  EXPECT_TRUE(Shown(recorder->_recordButton));
  EXPECT_FALSE(Shown(recorder->_stopButton));
  const std::vector<std::filesystem::path> saved = Album();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(Engine::Application::persistentDataPath() / saved[0].filename()))
      << "the gallery took the recording: the temporary file is gone";
  ASSERT_TRUE(TickUntil([&] { return RecordingReports() == 2; })) << "in and out";

  Engine::MediaDecoder decoder;
  ASSERT_TRUE(decoder.Open(saved[0].string(), true, false, nullptr).ok());
  EXPECT_EQ(decoder.info().width, 160);
  EXPECT_EQ(decoder.info().height, 120);
  std::set<std::uint32_t> colours;
  int pictures = 0;
  while (pictures < 3 && decoder.Pump([&](Engine::DecodedPicture&& picture) {
           ++pictures;
           for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4 * 97)
             colours.insert((picture.rgba[i] / 64u) << 4 | (picture.rgba[i + 2] / 64u));
         }, {})) {
  }
  EXPECT_GT(pictures, 0);
  EXPECT_GE(colours.size(), 2u) << "the block and the background, not one flat colour";
}

TEST_F(ScreenRecorderTest, AStopDuringTheCountdownCancelsTheRecording) {
  recorder->OnStartRecording();
  engine.Frames(10);
  recorder->OnStopRecording(true);
  EXPECT_FALSE(recorder->IsRecording());
  EXPECT_TRUE(Shown(recorder->_recordButton));
  const double stopped = Engine::Time::time();
  ASSERT_TRUE(TickUntil([&] { return Engine::Time::time() - stopped > 4; }, 60s));
  EXPECT_FALSE(Shown(recorder->_stopButton)) << "the countdown did not go on into a recording";
  EXPECT_TRUE(Album().empty());
  EXPECT_TRUE(TickUntil([&] { return RecordingReports() == 2; })) << "in and out";
}

}  // namespace
}  // namespace Plimora

namespace Plimora {
namespace {

// The preview shows what its cameras draw at the current screen size, through turns and the
// background.
TEST_F(ScreenRecorderTest, ThePreviewFollowsTheScreenAndComesBackAfterTheBackground) {
  Engine::GameObject* previewObject = Engine::GameObject::Create("Preview");
  recorder->_cameraViewImage = previewObject->AddComponent<Engine::RawImage>();
  auto* target = Engine::GameObject::Create("PreviewCamera")->AddComponent<Engine::Camera>();
  recorder->_recordTargetCameras = {Engine::Ref<Engine::Camera>(target)};
  recorder->OnApplicationFocus(true);  // the preview had no texture yet
  const std::shared_ptr<Engine::RenderTexture> first = recorder->RenderTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(recorder->_cameraViewImage->texture(), first);
  EXPECT_EQ(target->targetTexture(), first);
  EXPECT_EQ(first->width(), 161);

  Engine::Screen::SetResolution(121, 161);
  bool turned = false;
  recorder->StartCoroutine(Utility::ChangeToPortrait([&] { turned = true; }));
  ASSERT_TRUE(TickUntil([&] { return turned; }));
  const std::shared_ptr<Engine::RenderTexture> second = recorder->RenderTexture();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->width(), 121);
  EXPECT_EQ(second->height(), 161);
  EXPECT_EQ(target->targetTexture(), second);
  EXPECT_FALSE(first->IsCreated()) << "the previous texture is released";
  EXPECT_EQ(recorder->VideoWidth(), 161) << "the recording keeps the start-up size";

  engine.Frames(2);  // the camera draws into it
  ASSERT_TRUE(second->IsCreated());
  recorder->OnApplicationFocus(true);
  EXPECT_EQ(recorder->RenderTexture(), second) << "a texture that kept its content stays";
  second->Release();  // lost in the background
  recorder->OnApplicationFocus(true);
  EXPECT_NE(recorder->RenderTexture(), second);
  EXPECT_EQ(recorder->_cameraViewImage->texture(), recorder->RenderTexture());
}

}  // namespace
}  // namespace Plimora
