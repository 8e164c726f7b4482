/*
 * Simulates recording by working out from the real time since Start how many samples should exist
 * by now, and writing those still missing into the clip. This catch-up runs at each frame start
 * and again in End, IsRecording and GetPosition, so their answers are current even in the middle
 * of a frame. The caller and the device share the clip; when a recording ends the device drops
 * only its own reference. A device with no clip is not recording.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct MicDevice {
  std::string name;
  std::shared_ptr<AudioClip> input;
  bool loopInput = false;
  // The recording, while one runs.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  double startedAt = 0;
  std::int64_t written = 0;  // samples since the start
};

// Declared early because the frame hook below calls it.
void Fill(MicDevice& d);

MicDevice Named(std::string name) {
  MicDevice d;
  d.name = std::move(name);
  return d;
}

struct MicrophoneState {
  std::vector<MicDevice> devices{Named("Microphone")};
};

MicrophoneState& MicrophoneData() {
  static MicrophoneState state;
  static bool hooked = [] {
    AddFrameHook(FrameHook::FrameStart, [] {
      for (MicDevice& d : MicrophoneData().devices) Fill(d);
    });
    AddResetHook([] { state = MicrophoneState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

MicDevice* Find(std::string_view name) {
  auto& devices = MicrophoneData().devices;
  if (devices.empty()) return nullptr;
  if (name.empty()) return &devices.front();
  for (MicDevice& d : devices)
    if (d.name == name) return &d;
  return nullptr;
}

float InputSample(const MicDevice& d, std::int64_t index, int frequency) {
  if (!d.input) return 0;
  const AudioClip& in = *d.input;
  // Integer division picks the nearest earlier input sample: recording at 16000 Hz from a 48000 Hz
  // input, index 5 reads 15; the other way round it reads 1.
  std::int64_t at = index * in.frequency() / frequency;
  if (at >= in.samples()) {
    if (!d.loopInput) return 0;
    at %= in.samples();
  }
  // Stepping by the channel count reads the first channel of interleaved data.
  return in.data()[static_cast<std::size_t>(at) * in.channels()];
}

// Writes what was heard up to now; ends a plain recording whose clip is full.
void Fill(MicDevice& d) {
  if (!d.clip) return;
  AudioClip& clip = *d.clip;
  const double elapsed = Time::realtimeSinceStartupAsDouble() - d.startedAt;
  // Derived from the start time rather than summed per frame, so rounding does not build up.
  std::int64_t now = static_cast<std::int64_t>(std::floor(elapsed * clip.frequency()));
  const bool full = !d.loop && now >= clip.samples();
  if (full) now = clip.samples();
  // Only the last clip's worth of a long gap can still be in a looping clip.
  std::int64_t from = std::max(d.written, now - clip.samples());
  // With a clip of 1000 samples, 200 written and now at 2500, this starts at 1500 and fills
  // positions 500 to 999, then 0 to 499.
  for (; from < now; ++from) {
    const float sample = InputSample(d, from, clip.frequency());
    clip.SetData(std::span<const float>(&sample, 1), static_cast<int>(from % clip.samples()));
  }
  d.written = now;
  // Must come last: clip above refers to the object this pointer holds.
  if (full) d.clip.reset();
}

}  // namespace

std::vector<std::string> Microphone::devices() {
  std::vector<std::string> names;
  for (const MicDevice& d : MicrophoneData().devices) names.push_back(d.name);
  return names;
}

std::shared_ptr<AudioClip> Microphone::Start(std::string_view deviceName, bool loop, int lengthSec, int frequency) {
  MicDevice* d = Find(deviceName);
  if (!d) {
    Debug::LogError("Microphone.Start: no device '" + std::string(deviceName) + "'");
    return nullptr;
  }
  // The limits also keep the sample count within a 32-bit int: 3600 * 192000 is 691200000.
  if (lengthSec < 1 || lengthSec > 3600 || frequency < 1 || frequency > 192000) {
    Debug::LogError("Microphone.Start: " + std::to_string(lengthSec) + " s at " + std::to_string(frequency) +
                    " Hz cannot be recorded");
    return nullptr;
  }
  auto clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
  if (!clip) return nullptr;
  // The device changes only once the clip exists, so a failed Start leaves a running recording
  // alone.
  d->clip = clip;
  d->loop = loop;
  d->startedAt = Time::realtimeSinceStartupAsDouble();
  d->written = 0;
  return clip;
}

void Microphone::End(std::string_view deviceName) {
  if (MicDevice* d = Find(deviceName)) {
    // Writes the samples due since the last fill before the clip is let go.
    Fill(*d);
    d->clip.reset();
  }
}

bool Microphone::IsRecording(std::string_view deviceName) {
  MicDevice* d = Find(deviceName);
  if (!d) return false;
  Fill(*d);
  return d->clip != nullptr;
}

int Microphone::GetPosition(std::string_view deviceName) {
  MicDevice* d = Find(deviceName);
  if (!d) return 0;
  Fill(*d);
  // Tested after Fill, which may just have ended the recording.
  return d->clip ? static_cast<int>(d->written % d->clip->samples()) : 0;
}

void Microphone::GetDeviceCaps(std::string_view, int& minFreq, int& maxFreq) {
  minFreq = 1;
  maxFreq = 192000;
}

void Microphone::TEST_SetDevices(std::vector<std::string> names) {
  auto& devices = MicrophoneData().devices;
  devices.clear();
  for (auto& n : names) devices.push_back(Named(std::move(n)));
}

void Microphone::TEST_SetInput(std::string_view deviceName, std::shared_ptr<AudioClip> input, bool loopInput) {
  if (MicDevice* d = Find(deviceName)) {
    d->input = std::move(input);
    d->loopInput = loopInput;
  }
}

}  // namespace Engine
