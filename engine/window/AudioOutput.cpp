#include "engine/window/AudioOutput.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "engine/audio/AudioCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/window/AudioRing.h"

namespace Engine {
namespace {

constexpr std::size_t kRingSamples = AudioCapture::kSampleRate / 4 * AudioCapture::kChannels;
constexpr std::size_t kHighWaterSamples = AudioCapture::kSampleRate / 10 * AudioCapture::kChannels;

struct SoundDevice {
  SDL_AudioDeviceID id = 0;
  AudioRing ring{kRingSamples};
  AudioCapture mix;
  EventHandle hook = 0;
  bool warnedFull = false;
  std::atomic<std::int64_t> worst{0}, blocks{0}, starved{0};

  ~SoundDevice() {
    if (hook) RemoveFrameHook(hook);
    if (id) SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The device's thread.
  static void Callback(void* self, Uint8* stream, int bytes) {
    auto& d = *static_cast<SoundDevice*>(self);
    const auto start = std::chrono::steady_clock::now();
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
    if (d.ring.Read(reinterpret_cast<float*>(stream), count) < count) d.starved.fetch_add(1, std::memory_order_relaxed);
    d.blocks.fetch_add(1, std::memory_order_relaxed);
    const std::int64_t took = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    if (took > d.worst.load(std::memory_order_relaxed)) d.worst.store(took, std::memory_order_relaxed);
  }

  // The main thread, once the frame's sound is mixed. A ring filled past a tenth of a second (a long
  // frame made much sound at once) skips whole frames until it is back under, so that the sound
  // after it plays on unbroken instead of losing a little of every frame.
  void Feed() {
    const std::vector<float> samples = mix.Take();
    if (ring.waiting() <= kHighWaterSamples && ring.Write(samples.data(), samples.size()) == samples.size()) return;
    if (!warnedFull) Debug::LogWarning("AudioOutput: the frames made more sound than the device played; some is dropped");
    warnedFull = true;
  }
};

std::unique_ptr<SoundDevice>& CurrentSound() {
  static std::unique_ptr<SoundDevice> device;
  return device;
}

}  // namespace

bool AudioOutput::Open(std::string& error) {
  if (CurrentSound()) {
    error = "the sound device is open already";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound device: ") + SDL_GetError();
    return false;
  }
  auto d = std::make_unique<SoundDevice>();
  SDL_AudioSpec want{}, have{};
  want.freq = AudioCapture::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioCapture::kChannels;
  want.samples = kBlockFrames;
  want.callback = SoundDevice::Callback;
  want.userdata = d.get();
  // SDL converts to whatever the device plays; the callback always sees this format.
  d->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!d->id) {
    error = std::string("the sound device did not open: ") + SDL_GetError();
    return false;
  }
  // After the audio facility's step (AfterUpdate): the frame's mix is complete.
  d->hook = AddFrameHook(FrameHook::AfterLate, [dev = d.get()] { dev->Feed(); });
  SDL_PauseAudioDevice(d->id, 0);
  CurrentSound() = std::move(d);
  return true;
}

void AudioOutput::Close() { CurrentSound().reset(); }

bool AudioOutput::isOpen() { return CurrentSound() != nullptr; }

std::int64_t AudioOutput::worstBlockNanoseconds() { return CurrentSound() ? CurrentSound()->worst.load() : 0; }

std::int64_t AudioOutput::blocks() { return CurrentSound() ? CurrentSound()->blocks.load() : 0; }

std::int64_t AudioOutput::starvedBlocks() { return CurrentSound() ? CurrentSound()->starved.load() : 0; }

}  // namespace Engine
