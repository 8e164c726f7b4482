// Image work the app does on photos, thumbnails and screenshots: PNG and JPEG encoding and
// decoding of a 512 x 512 texture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/render/Texture2D.h"

namespace {

using Engine::Texture2D;

// A photo-like picture: smooth gradients with some fine detail, so neither codec has it easy.
Texture2D Picture() {
  Texture2D t(512, 512);
  std::vector<Engine::Color32> pixels;
  pixels.reserve(512 * 512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x)
      pixels.push_back({static_cast<std::uint8_t>(x / 2), static_cast<std::uint8_t>(y / 2),
                        static_cast<std::uint8_t>((x * y) & 0xFF), 255});
  t.SetPixels32(pixels);
  return t;
}

void BM_EncodePng512(benchmark::State& state) {
  Engine::TestEngine engine;
  const Texture2D t = Picture();
  for (auto _ : state) benchmark::DoNotOptimize(t.EncodeToPNG());
}
BENCHMARK(BM_EncodePng512)->Unit(benchmark::kMillisecond);

void BM_DecodePng512(benchmark::State& state) {
  Engine::TestEngine engine;
  const std::vector<std::uint8_t> png = Picture().EncodeToPNG();
  Texture2D t(1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(t.LoadImage(png));
  state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_DecodePng512)->Unit(benchmark::kMillisecond);

void BM_EncodeJpg512(benchmark::State& state) {
  Engine::TestEngine engine;
  const Texture2D t = Picture();
  for (auto _ : state) benchmark::DoNotOptimize(t.EncodeToJPG(75));
}
BENCHMARK(BM_EncodeJpg512)->Unit(benchmark::kMillisecond);

void BM_DecodeJpg512(benchmark::State& state) {
  Engine::TestEngine engine;
  const std::vector<std::uint8_t> jpg = Picture().EncodeToJPG(75);
  Texture2D t(1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(t.LoadImage(jpg));
  state.counters["bytes"] = static_cast<double>(jpg.size());
}
BENCHMARK(BM_DecodeJpg512)->Unit(benchmark::kMillisecond);

}  // namespace
