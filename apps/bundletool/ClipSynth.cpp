/*
 * Composes sound clips from a list and places them in a staged copy of the source folder. Stage
 * parses the list, copies the folder, then renders, checks and writes one clip after another, and
 * registers them all at the end. Render chooses a composer by kind; the composers add their notes
 * through Note into one shared buffer, and Render then scales and fades the sum. The samples
 * depend only on the fields of the clip, so the same entry renders the same way again.
 */
#include "ClipSynth.h"
#include "StagedSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCodec.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

PLIMORA_JSON_RECORD(SynthClip, file, kind, seconds, key, tempo)

namespace {

namespace fs = std::filesystem;

struct SynthList {
  std::vector<SynthClip> clips;
};
PLIMORA_JSON_RECORD(SynthList, clips)

constexpr float kTwoPi = 6.28318530718f;

float Hertz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// A plucked note: a sine with a quick attack and an exponential fall, added into out from start.
void Note(std::vector<float>& out, std::size_t start, float seconds, float midi, float level, float fall = 4) {
  const float hz = Hertz(midi);
  // The inner min stops the unsigned subtraction from wrapping when a note starts past the end:
  // with 1000 samples and start 1200 it gives 1000 - 1000 = 0 and nothing is played. A note that
  // begins inside but runs over is cut at the end of the buffer.
  const std::size_t n = std::min(out.size() - std::min(out.size(), start), std::size_t(seconds * ClipSynth::kSampleRate));
  for (std::size_t i = 0; i < n; ++i) {
    const float t = float(i) / ClipSynth::kSampleRate;
    // The attack reaches full level after 5 ms (0.005 * 200 = 1). With the default fall of 4 a
    // note is down to about 2% after one second.
    const float envelope = std::min(1.0f, t * 200) * std::exp(-fall * t);
    // Adds to what is already there, so notes may overlap and the sum may pass 1; Render brings it
    // back into range. The second sine, an octave up, gives the tone some colour.
    out[start + i] += level * envelope * (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(2 * kTwoPi * hz * t));
  }
}

// The same seed for the same name on every machine (FNV-1a), then a small LCG.
struct Seed {
  std::uint32_t state;
  explicit Seed(const std::string& name) : state(2166136261u) {
    for (unsigned char c : name) state = (state ^ c) * 16777619u;
  }
  // Takes the upper half of the state, since the low bits of such a generator repeat after very
  // short cycles. The limit must be above zero.
  int Next(int below) {
    state = state * 1664525u + 1013904223u;
    return int((state >> 16) % std::uint32_t(below));
  }
};

// Lays out bars of four beats: a bass note on each beat, a held triad on the first beat of a bar,
// and a tune of one or two notes per beat. The seed is drawn from in a fixed order, first the step
// count and then each pitch, so an added or moved draw changes every tune.
void Music(std::vector<float>& out, const SynthClip& clip) {
  static constexpr int kChords[] = {0, 7, 9, 5};  // I V vi IV
  static constexpr int kMajor[] = {0, 4, 7}, kMinor[] = {0, 3, 7};
  static constexpr int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14};
  // The floor of 30 keeps a zero or negative tempo from breaking the division and limits a beat to
  // two seconds. A tempo of 100 gives 0.6 s, or 26460 samples.
  const float beat = 60.0f / float(std::max(clip.tempo, 30));
  const std::size_t beatSamples = std::size_t(beat * ClipSynth::kSampleRate);
  Seed seed(clip.file);
  for (std::size_t b = 0; b * beatSamples < out.size(); ++b) {
    // Beats 0 to 3 take chord 0, 4 to 7 take 7, 8 to 11 take 9, 12 to 15 take 5, and beat 16
    // starts over. Only the chord on 9 is minor.
    const int chord = kChords[(b / 4) % 4];
    const int* triad = chord == 9 ? kMinor : kMajor;
    const std::size_t at = b * beatSamples;
    // An octave below the chord's root, and half a beat longer than the beat so that successive
    // bass notes join. With key 60 and chord 9 the bass is 57 and the triad 69, 72, 76.
    Note(out, at, beat * 1.5f, float(clip.key - 12 + chord), 0.35f, 3);
    if (b % 4 == 0)
      for (int i = 0; i < 3; ++i) Note(out, at, beat * 4, float(clip.key + chord + triad[i]), 0.12f, 0.8f);
    const int steps = 1 + seed.Next(2);  // a crotchet or two quavers
    for (int s = 0; s < steps; ++s)
      Note(out, at + std::size_t(s) * beatSamples / steps, beat / float(steps), float(clip.key + 12 + kPentatonic[seed.Next(7)]), 0.25f, 5);
  }
}

// Splits the clip into sixths: three short notes start at 0, 1/6 and 2/6, and the last starts at
// 3/6 and rings for the remaining half. The short ones last 1.2 steps, so each runs a little into
// the next. Falling uses the minor third (3) where rising uses the major one (4).
void Arpeggio(std::vector<float>& out, const SynthClip& clip, bool rising) {
  static constexpr int kUp[] = {0, 4, 7, 12}, kDown[] = {12, 7, 3, 0};
  const float step = clip.seconds / 6;
  for (int i = 0; i < 4; ++i)
    Note(out, std::size_t(float(i) * step * ClipSynth::kSampleRate), i == 3 ? step * 3 : step * 1.2f,
         float(clip.key + (rising ? kUp[i] : kDown[i])), 0.4f, i == 3 ? 2 : 6);
}

// Three short beeps on the key at the first three quarters of the clip, then a longer one an
// octave higher that fills the last quarter.
void Countdown(std::vector<float>& out, const SynthClip& clip) {
  const float gap = clip.seconds / 4;
  for (int i = 0; i < 4; ++i)
    Note(out, std::size_t(float(i) * gap * ClipSynth::kSampleRate), i == 3 ? gap : 0.2f, float(clip.key + (i == 3 ? 12 : 0)), 0.5f,
         i == 3 ? 2 : 8);
}

bool Write(const fs::path& file, const std::vector<float>& samples, std::string& error) {
  auto clip = Engine::AudioClip::Create(file.stem().string(), int(samples.size()), 1, ClipSynth::kSampleRate);
  clip->SetData(samples, 0);
  // Only the exact extension ".wav" selects WAV; every other name is encoded as MP3.
  const auto format = file.extension() == ".wav" ? Engine::AudioFileFormat::Wav : Engine::AudioFileFormat::Mp3;
  Engine::Result<Engine::Bytes> bytes = Engine::AudioCodec::Encode(*clip, format);
  if (!bytes) {
    error = file.string() + ": " + bytes.status().ToString();
    return false;
  }
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  if (!out.flush()) error = file.string() + ": cannot write";
  return static_cast<bool>(out);
}

}  // namespace

std::vector<float> ClipSynth::Render(const SynthClip& clip) {
  // The clamp holds the buffer between 2205 and 2646000 samples, whatever length the list asks
  // for.
  std::vector<float> out(std::size_t(std::clamp(clip.seconds, 0.05f, 60.0f) * kSampleRate), 0.0f);
  if (clip.kind == "music") Music(out, clip);
  else if (clip.kind == "rise" || clip.kind == "fall") Arpeggio(out, clip, clip.kind == "rise");
  else if (clip.kind == "count") Countdown(out, clip);
  else return {};
  // Peaks at 0.7, and a few milliseconds of fade at both ends so that a loop does not click.
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  // 44100 / 200 is 220 samples, about 5 ms. The shortest buffer has 2205 samples, so the fade is
  // never zero and the division below is sound.
  const std::size_t fade = std::min(out.size() / 2, std::size_t(kSampleRate / 200));
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The distance to the nearer end sets the factor, which makes the first and last sample
    // exactly zero.
    const float edge = std::min(1.0f, float(std::min(i, out.size() - 1 - i)) / float(fade));
    out[i] *= (peak > 0 ? 0.7f / peak : 0) * edge;
  }
  return out;
}

std::optional<fs::path> ClipSynth::Stage(const fs::path& source, const fs::path& stagingFolder, std::string& error) {
  const fs::path list = source / "synth.json";
  if (!fs::exists(list)) return source;
  // Parsed before anything is copied, so a malformed list leaves the staging folder as it was.
  Engine::Result<SynthList> clips = Engine::Json::FromJson<SynthList>(StagedSource::ReadText(list));
  if (!clips) {
    error = list.string() + ": " + clips.status().ToString();
    return std::nullopt;
  }
  const std::optional<fs::path> staged = StagedSource::Copy(source, stagingFolder, error);
  if (!staged) return std::nullopt;
  std::vector<std::string> files;
  for (const SynthClip& clip : clips->clips) {
    const std::vector<float> samples = Render(clip);
    const fs::path relative = fs::path(clip.file).lexically_normal();
    // An empty render means an unknown kind. The path is judged after normalising, so
    // "sound/../a.mp3" counts as "a.mp3", and this must come before Write, which creates folders
    // and files wherever it is pointed.
    if (samples.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
      error = list.string() + ": " + clip.file + ": not a clip this tool makes";
      return std::nullopt;
    }
    if (!Write(*staged / relative, samples, error)) return std::nullopt;
    // Registers the normalised path with forward slashes, the same one the clip was written to.
    files.push_back(relative.generic_string());
  }
  if (!StagedSource::AddAssets(*staged, files, error)) return std::nullopt;
  return staged;
}
