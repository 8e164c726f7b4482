// The video facility's hot paths at 1280x720: 300 pictures of an H.264 file decoded into the
// player's texture, and 300 pictures with their sound recorded into an MP4 file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/video/MP4Recorder.h"
#include "engine/video/VideoPlayer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kFrames = 300;

// Pictures with detail that moves, so the codecs have work to do.
std::vector<std::uint8_t> Picture(int i) {
  std::vector<std::uint8_t> rgba(std::size_t(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      std::uint8_t* p = &rgba[(std::size_t(y) * kWidth + x) * 4];
      p[0] = std::uint8_t(x + i * 4), p[1] = std::uint8_t(y * 2 - i), p[2] = std::uint8_t((x ^ y) + i), p[3] = 255;
    }
  }
  return rgba;
}

std::filesystem::path Folder() {
  auto dir = std::filesystem::temp_directory_path() / ("video-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// Records 300 pictures (8 distinct ones in turn) with 1/30 s of sound each; the file's path.
std::string Record(const std::filesystem::path& path) {
  static const std::vector<std::vector<std::uint8_t>> pictures = [] {
    std::vector<std::vector<std::uint8_t>> all;
    for (int i = 0; i < 8; ++i) all.push_back(Picture(i * 7));
    return all;
  }();
  const std::vector<float> sound(1600 * 2, 0.1f);
  Engine::MP4Recorder::Settings settings;
  settings.width = kWidth;
  settings.height = kHeight;
  settings.path = path;
  auto recorder = Engine::MP4Recorder::Create(settings);
  for (int i = 0; i < kFrames; ++i) {
    const auto stamp = std::int64_t(i) * 1'000'000'000 / 30;
    recorder->CommitFrame(pictures[i % pictures.size()], stamp);
    recorder->CommitSamples(sound, stamp);
  }
  auto done = recorder->FinishWriting();
  while (!done.IsCompleted()) Engine::Tick();
  return done.Result();
}

void BM_DecodeH264IntoTextures(benchmark::State& state) {
  Engine::TestEngine engine(1.0 / 30);
  const std::string path = Record(Folder() / "decode.mp4");
  for (auto _ : state) {
    auto* player = Engine::GameObject::Create("Screen")->AddComponent<Engine::VideoPlayer>();
    player->SetPlayOnAwake(false);
    player->SetSkipOnDrop(false);  // every picture reaches the texture
    player->SetAudioOutputMode(Engine::VideoAudioOutputMode::None);
    player->SetUrl(path);
    bool ended = false;
    player->loopPointReached.Add([&](Engine::VideoPlayer*) { ended = true; });
    player->Play();
    while (!ended) Engine::Tick();
    Engine::DestroyImmediate(player->gameObject());
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
  std::filesystem::remove_all(Folder());
}
BENCHMARK(BM_DecodeH264IntoTextures)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_RecordMP4WithSound(benchmark::State& state) {
  Engine::TestEngine engine(1.0 / 30);
  const auto path = Folder() / "record.mp4";
  Record(path);  // warms the pictures up outside the measurement
  for (auto _ : state) Record(path);
  state.SetItemsProcessed(state.iterations() * kFrames);
  std::filesystem::remove_all(Folder());
}
BENCHMARK(BM_RecordMP4WithSound)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
