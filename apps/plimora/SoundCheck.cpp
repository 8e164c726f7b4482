// soundcheck: the sound tests' ear. Reads what SDL's disk driver wrote (raw 32-bit float stereo at
// 48 kHz) through libsndfile, prints its length, peak and level, and fails on silence. Given a clip
// of a built bundle too, it looks for the clip's first second in the recording: three of its four
// quarter seconds must come back somewhere with a normalised correlation above 0.8 (whatever volume
// or fade the mixer gave it).
//   soundcheck RECORDING.raw [BUNDLE ASSET]     exit 0: sound (holding the clip); 1: silence (or no clip)
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"

namespace {

struct Sound {
  std::vector<float> mono;
  int rate = 0;
};

bool Read(const char* path, Sound& out) {
  SF_INFO info{0, 48000, 2, SF_FORMAT_RAW | SF_FORMAT_FLOAT, 0, 0};
  SNDFILE* f = sf_open(path, SFM_READ, &info);
  if (!f) {
    std::printf("%s: %s\n", path, sf_strerror(nullptr));
    return false;
  }
  std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
  const sf_count_t n = sf_readf_float(f, frames.data(), info.frames);
  sf_close(f);
  out.rate = info.samplerate;
  for (sf_count_t i = 0; i < n; ++i) out.mono.push_back(frames[static_cast<std::size_t>(i * info.channels)]);
  return true;
}

// The clip's first second, as the bundle's decoder gives it to the mixer.
bool ReadClip(const char* bundlePath, const char* asset, Sound& out) {
  auto bundle = Engine::AssetBundle::LoadFromFile(bundlePath);
  if (!bundle.ok()) {
    std::printf("%s: %s\n", bundlePath, bundle.status().ToString().c_str());
    return false;
  }
  auto clip = (*bundle)->LoadAsset<Engine::AudioClip>(asset);
  if (!clip) {
    std::printf("%s: no clip %s\n", bundlePath, asset);
    return false;
  }
  const int frames = std::min(clip->samples(), clip->frequency());
  std::vector<float> data(static_cast<std::size_t>(frames * clip->channels()));
  clip->GetData(data, 0);
  out.rate = clip->frequency();
  for (int i = 0; i < frames; ++i) out.mono.push_back(data[static_cast<std::size_t>(i * clip->channels())]);
  return true;
}

float Peak(const float* x, std::size_t n) {
  float p = 0;
  for (std::size_t i = 0; i < n; ++i) p = std::max(p, std::abs(x[i]));
  return p;
}

// Both at 6 kHz (the clip brought to the recording's rate first, then eight samples averaged), which
// keeps the music's tones and makes the search short.
std::vector<float> Coarse(const Sound& s, int rate) {
  const double step = static_cast<double>(s.rate) / rate;
  std::vector<float> out;
  float sum = 0;
  int n = 0;
  for (double at = 0; at + 1 < static_cast<double>(s.mono.size()); at += step) {
    const auto i = static_cast<std::size_t>(at);
    const float t = static_cast<float>(at - static_cast<double>(i));
    sum += s.mono[i] * (1 - t) + s.mono[i + 1] * t;
    if (++n == 8) out.push_back(sum / 8), sum = 0, n = 0;
  }
  return out;
}

// How well the piece [from, from + n) of the clip matches its best stretch of the recording: the
// normalised correlation of the waveforms, which the mixer's volume and fades do not change much.
double BestMatch(const std::vector<float>& r, const std::vector<float>& c, std::size_t from, std::size_t n) {
  double cc = 0, best = 0;
  for (std::size_t i = from; i < from + n; ++i) cc += double(c[i]) * c[i];
  for (std::size_t start = 0; cc > 0 && start + n <= r.size(); ++start) {
    double rc = 0, rr = 0;
    for (std::size_t i = 0; i < n; ++i) rc += double(r[start + i]) * c[from + i], rr += double(r[start + i]) * r[start + i];
    if (rr > 0) best = std::max(best, rc / std::sqrt(rr * cc));
  }
  return best;
}

// Whether the clip's opening second lies in the recording: of its four quarter seconds, searched
// apart (a device that ran dry for a moment shifts what follows), at least three match above 0.8.
bool Holds(const Sound& recording, const Sound& clip) {
  const std::vector<float> r = Coarse(recording, recording.rate), c = Coarse(clip, recording.rate);
  const std::size_t quarter = c.size() / 4;
  int matched = 0;
  for (std::size_t q = 0; q < 4; ++q) {
    const double score = BestMatch(r, c, q * quarter, quarter);
    std::printf("quarter %zu of the clip matches at best %.2f\n", q + 1, score);
    matched += score > 0.8;
  }
  return matched >= 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::printf("usage: soundcheck RECORDING.raw [BUNDLE ASSET]\n");
    return 2;
  }
  Sound recording;
  if (!Read(argv[1], recording)) return 1;
  const float peak = recording.mono.empty() ? 0 : Peak(recording.mono.data(), recording.mono.size());
  double sum = 0;
  for (float v : recording.mono) sum += double(v) * v;
  std::printf("%s: %.2f s, peak %.5f, rms %.6f\n", argv[1], static_cast<double>(recording.mono.size()) / recording.rate, peak,
              recording.mono.empty() ? 0.0 : std::sqrt(sum / recording.mono.size()));
  if (peak < 1e-5f) return 1;
  if (argc == 2) return 0;
  Sound clip;
  if (!ReadClip(argv[2], argv[3], clip) || clip.mono.empty()) return 1;
  if (Holds(recording, clip)) return 0;
  std::printf("the clip %s is not in the recording\n", argv[3]);
  return 1;
}
