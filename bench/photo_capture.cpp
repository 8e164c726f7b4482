// The photo studio's recording step: one capture of a 720 x 1280 frame rectangle plus its commit to
// the MP4 recorder (goal: within 33 ms, so a 30 fps clip records in real time), beside its anchor,
// the read-back of the whole screen alone.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITestScene.h"
#include "engine/video/MP4Recorder.h"
#include "engine/video/RealtimeClock.h"
#include "plimora/photo/MiboPhotoUtility.h"

namespace {

// A drawn screen of 720 x 1280 with a frame rectangle over all of it.
Engine::RectTransform* PhotoCaptureScene(Engine::TestEngine& engine) {
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(720, 1280);
  auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Engine::Color(0.2f, 0.4f, 0.8f, 1));
  Engine::RectTransform* frame = Engine::UITestScene::MakeRect("Frame", canvas->transform(), {720, 1280});
  Engine::RectTransform* patch = Engine::UITestScene::MakeRect("Patch", frame, {300, 500}, {-100, 200});
  patch->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 0.5f, 0, 1));
  engine.Frames(1);
  return frame;
}

void BM_PhotoScreenReadBack(benchmark::State& state) {
  Engine::TestEngine engine;
  PhotoCaptureScene(engine);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::ScreenCapture::CaptureScreenshotAsTexture());
}
BENCHMARK(BM_PhotoScreenReadBack)->Unit(benchmark::kMillisecond);

void BM_PhotoCaptureAndCommit(benchmark::State& state) {
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Engine::Application::SetPersistentDataPath(folder.path());
  Engine::RectTransform* frame = PhotoCaptureScene(engine);
  Engine::MP4Recorder::Settings settings;
  settings.width = 720;
  settings.height = 1280;
  settings.audio = false;
  std::unique_ptr<Engine::MP4Recorder> recorder = Engine::MP4Recorder::Create(settings);
  if (!recorder) {
    state.SkipWithError("no recorder");
    return;
  }
  Engine::RealtimeClock clock;
  for (auto _ : state) {
    std::shared_ptr<Engine::Texture2D> shot = Plimora::MiboPhotoUtility::GetTexture(*frame);
    recorder->CommitFrame(*shot, clock.timestamp());
  }
  auto finish = recorder->FinishWriting();
  engine.FramesUntilInRealTime([&] { return finish.IsCompleted(); }, std::chrono::seconds(60));
}
BENCHMARK(BM_PhotoCaptureAndCommit)->Unit(benchmark::kMillisecond);

}  // namespace
