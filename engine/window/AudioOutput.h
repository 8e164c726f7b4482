// AudioOutput: the speaker of a desktop run: what the listener hears (the audio facility's whole mix,
// with the sources' volumes and mutes, the mixer groups and the listener's volume and pause) goes out
// through SDL's audio device at 48 kHz stereo in 10 ms blocks. Each frame the main thread hands the
// frame's mix to the device's thread through a ring of a quarter second; the device's callback only
// copies out of it (no lock, no allocation) and plays silence when the ring runs dry. A run that
// never opens it stays silent. One per process; main thread only.
//
//   std::string why;
//   if (!Engine::AudioOutput::Open(why)) Engine::Debug::LogWarning(why);   // plays on, unheard
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class AudioOutput {
 public:
  static constexpr int kBlockFrames = 480;  // 10 ms at 48 kHz

  // False, with the reason, when there is no sound device (or it is open already).
  static bool Open(std::string& error);
  static void Close();
  static bool isOpen();

  // The longest the device's callback took over one block since the device opened.
  static std::int64_t worstBlockNanoseconds();
  // Blocks the device asked for, and those it had to fill (partly) with silence.
  static std::int64_t blocks();
  static std::int64_t starvedBlocks();
};

}  // namespace Engine
