// Rendering a page of a PDF into a texture at scale 1, as the media screens and the document viewer
// do on every page turn. Goal: under 50 ms a page.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/PdfDocument.h"
#include "engine/platform/TestPdf.h"
#include "engine/store/TestTempFolder.h"

namespace {

// An A4 page with a heading bar, text-like rows of boxes and a framed figure.
std::string A4Page() {
  std::string ops = "0 0 0 rg 56 760 483 30 re f\n";
  for (int row = 0; row < 40; ++row)
    for (int word = 0; word < 8; ++word)
      ops += std::to_string(56 + word * 60) + " " + std::to_string(720 - row * 12) + " 50 6 re f\n";
  ops += "0.2 0.4 0.8 rg 80 90 300 120 re f\n0 0 0 RG 2 w 70 80 320 140 re S\n";
  return ops;
}

void BM_PdfRenderPageAtScale1(benchmark::State& state) {
  Engine::TestTempFolder folder;
  const auto path = folder.path() / "page.pdf";
  Engine::TestTempFolder::Write(path, Engine::TestPdf::Write({{595, 842, A4Page()}}));
  Engine::PdfDocument doc(path);
  if (!doc.IsValid()) {
    state.SkipWithError("the test PDF did not open");
    return;
  }
  const Engine::PdfPage page = doc.GetPage(0);
  const Engine::Vector2 size = page.GetPageSize(1);
  for (auto _ : state) {
    auto texture = page.RenderToTexture(static_cast<int>(size.x), static_cast<int>(size.y));
    benchmark::DoNotOptimize(texture);
  }
}
BENCHMARK(BM_PdfRenderPageAtScale1)->Unit(benchmark::kMillisecond);

}  // namespace
