// Reading a motion file, the hot path of motion loading: 60 joints of six channels, 10,000 frames
// (about 40 MB of text). Beside it the yardstick: std::from_chars over the same values, one cursor,
// into arrays allocated once, which is the least any reader of this text does.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "plimora/avatar/BVHParser.h"

namespace {

constexpr int kJoints = 60;
constexpr int kFrames = 10000;

void Joint(std::string& out, int index, int depth) {
  const std::string tabs(std::size_t(depth), '\t');
  out += tabs + (index == 0 ? "ROOT" : "JOINT") + " Joint" + std::to_string(index) + "\n" + tabs + "{\n";
  out += tabs + "\tOFFSET\t0.000000\t1.250000\t-0.500000\n";
  out += tabs + "\tCHANNELS 6 Xposition Yposition Zposition Zrotation Xrotation Yrotation\n";
  if (index + 1 < kJoints) {
    Joint(out, index + 1, depth + 1);
  } else {
    out += tabs + "\tEnd Site\n" + tabs + "\t{\n" + tabs + "\t\tOFFSET\t0.0\t1.0\t0.0\n" + tabs + "\t}\n";
  }
  out += tabs + "}\n";
}

// Values as the recorder writes them: six decimals, signed, tab separated.
const std::string& File() {
  static const std::string text = [] {
    std::string out = "HIERARCHY\n";
    Joint(out, 0, 0);
    out += "MOTION\nFrames:    " + std::to_string(kFrames) + "\nFrame Time: 0.01666667\n";
    std::mt19937 random(7);
    std::uniform_real_distribution<double> angle(-180.0, 180.0);
    char number[32];
    for (int f = 0; f < kFrames; ++f) {
      for (int c = 0; c < kJoints * 6; ++c) {
        const int n = std::snprintf(number, sizeof number, "%s%.6f", c == 0 ? "" : "\t", angle(random));
        out.append(number, std::size_t(n));
      }
      out += '\n';
    }
    return out;
  }();
  return text;
}

void BM_BVHParser(benchmark::State& state) {
  const std::string& text = File();
  for (auto _ : state) {
    auto bp = Plimora::BVHParser::Parse(text);
    if (!bp) state.SkipWithError(bp.status().ToString().c_str());
    benchmark::DoNotOptimize(bp);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_BVHParser)->Unit(benchmark::kMillisecond);

void BM_FromCharsYardstick(benchmark::State& state) {
  const std::string& text = File();
  const std::size_t motion = text.find("Frame Time:");
  const char* start = text.data() + text.find('\n', motion) + 1;
  const char* end = text.data() + text.size();
  for (auto _ : state) {
    std::vector<std::vector<float>> channels(kJoints * 6, std::vector<float>(kFrames));
    const char* p = start;
    for (int f = 0; f < kFrames; ++f) {
      for (auto& channel : channels) {
        while (*p == '\t' || *p == ' ' || *p == '\n') ++p;
        p = std::from_chars(p, end, channel[std::size_t(f)]).ptr;
      }
    }
    benchmark::DoNotOptimize(channels);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(end - start));
}
BENCHMARK(BM_FromCharsYardstick)->Unit(benchmark::kMillisecond);

}  // namespace
