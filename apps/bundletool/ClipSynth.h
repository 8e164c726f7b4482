// ClipSynth: the sound clips a bundle source lists in its "synth.json", made here rather than kept as
// files: short pieces of music (chords, a bass and a tune drawn from a seed of the file's name) and
// effects (a rising or falling arpeggio, a countdown), written as MP3 or WAV through libsndfile.
// Stage copies such a source folder into a staging folder, writes the clips into the copy and adds
// them to its "bundle.json", so the bundle is built from the copy; a folder without the file is used
// as it stands. Stateless.
//
//   std::optional<fs::path> from = ClipSynth::Stage(source, stagingFolder, error);   // build from *from
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SynthClip {
  std::string file;            // path in the bundle source, ending in ".mp3" or ".wav"
  std::string kind = "music";  // "music", "rise", "fall" or "count"
  float seconds = 8;
  int key = 60;    // the MIDI note of the key's root
  int tempo = 100;  // beats per minute (music)
};

class ClipSynth {
 public:
  static constexpr int kSampleRate = 44100;

  // Mono samples in -1..1; empty for an unknown kind.
  static std::vector<float> Render(const SynthClip& clip);
  static std::optional<std::filesystem::path> Stage(const std::filesystem::path& source,
                                                    const std::filesystem::path& stagingFolder, std::string& error);
};
