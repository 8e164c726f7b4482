// Helpers the bundle tests share: a source folder written file by file, and the real content the
// sources hold (a PNG, a WAV). Tests only.
#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/store/TestTempFolder.h"

namespace Engine {

inline std::string PngBytes(int width, int height, Color color) {
  Texture2D t(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t.SetPixel(x, y, color);
  const auto png = t.EncodeToPNG();
  return std::string(png.begin(), png.end());
}

inline std::string WavBytes(int samples, int frequency) {
  auto clip = AudioClip::Create("tone", samples, 1, frequency);
  const auto wav = *AudioCodec::Encode(*clip, AudioFileFormat::Wav);
  return std::string(wav.begin(), wav.end());
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  TestTempFolder::Write(file, bytes);
}

}  // namespace Engine
