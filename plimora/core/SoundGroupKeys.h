// SoundGroupKeys: the names of the sound groups the app plays into ("BGM" music, "FX" effects,
// "Narration") and of the master bus. Plain constants; any thread.
#pragma once

namespace Plimora {

struct SoundGroupKeys {
  static constexpr const char* Master = "Master";
  static constexpr const char* FX = "FX";
  static constexpr const char* BGM = "BGM";
  static constexpr const char* Narration = "Narration";
};

}  // namespace Plimora
