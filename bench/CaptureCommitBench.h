// What the capture-and-commit benchmarks share: a drawn 720 x 1280 screen with a rectangle over all of
// it (a patch inside standing for the subject), the whole-screen read-back anchor, and the loop that
// captures the rectangle and commits it to a recorder of the settings' codec. Benchmarks only.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITestScene.h"
#include "engine/video/MP4Recorder.h"
#include "engine/video/RealtimeClock.h"

namespace CaptureCommitBench {

// The rectangle; `dress` puts components on it before the first frame is drawn.
inline Engine::RectTransform* MakeScreen(Engine::TestEngine& engine,
                                         const std::function<void(Engine::GameObject&)>& dress = {}) {
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(720, 1280);
  auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Engine::Color(0.2f, 0.4f, 0.8f, 1));
  Engine::RectTransform* frame = Engine::UITestScene::MakeRect("Frame", canvas->transform(), {720, 1280});
  if (dress) dress(*frame->gameObject());
  Engine::RectTransform* patch = Engine::UITestScene::MakeRect("Patch", frame, {300, 500}, {-100, 200});
  patch->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 0.5f, 0, 1));
  engine.Frames(1);
  return frame;
}

inline void ReadBackScreen(benchmark::State& state) {
  Engine::TestEngine engine;
  MakeScreen(engine);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::ScreenCapture::CaptureScreenshotAsTexture());
}

using Capture = std::function<std::shared_ptr<Engine::Texture2D>(Engine::RectTransform& frame)>;

inline void CaptureAndCommit(benchmark::State& state, Engine::VideoCodec codec, const Capture& capture,
                             const std::function<void(Engine::GameObject&)>& dress = {}) {
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Engine::Application::SetPersistentDataPath(folder.path());
  Engine::RectTransform* frame = MakeScreen(engine, dress);
  Engine::MP4Recorder::Settings settings;
  settings.width = 720;
  settings.height = 1280;
  settings.codec = codec;
  settings.audio = false;
  std::unique_ptr<Engine::MP4Recorder> recorder = Engine::MP4Recorder::Create(settings);
  if (!recorder) {
    state.SkipWithError("no recorder");
    return;
  }
  Engine::RealtimeClock clock;
  for (auto _ : state) {
    std::shared_ptr<Engine::Texture2D> shot = capture(*frame);
    recorder->CommitFrame(*shot, clock.timestamp());
  }
  auto finish = recorder->FinishWriting();
  engine.FramesUntilInRealTime([&] { return finish.IsCompleted(); }, std::chrono::seconds(120));
}

}  // namespace CaptureCommitBench
