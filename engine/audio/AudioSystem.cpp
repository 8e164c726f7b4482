/*
 * Advances registered sources and direct streams once per frame, rendering samples only when a
 * capture is there to receive them. The Add functions go through shared(), which registers the
 * hooks, so Step is hooked up before anything is listed. Step turns the frame time into a whole
 * number of output frames, mixes, and only then advances the sources and consumes the streams.
 * That order matters, because mixing reads the streams without taking anything from them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct Device {
  std::vector<AudioSource*> sources;
  std::vector<std::shared_ptr<AudioStream>> direct;
  std::vector<AudioCapture*> captures;
  double carry = 0;  // the output frame fraction left from the last step
  // Scratch buffers of interleaved samples: the whole output, and one source by itself.
  std::vector<float> mix, one;
};

Device& TheDevice() {
  static Device device;
  return device;
}

}  // namespace

AudioSystem::Shared& AudioSystem::shared() {
  static Shared state;
  static bool hooked = [] {
    AddFrameHook(FrameHook::AfterUpdate, Step);
    AddResetHook([] {
      Device& d = TheDevice();
      d.sources.clear();
      d.direct.clear();
      d.captures.clear();
      d.carry = 0;
      // Assigned in place, so references returned by shared() stay valid across a reset.
      state = Shared{};
    });
    return true;
  }();
  (void)hooked;
  return state;
}

void AudioSystem::Add(AudioSource* source) {
  shared();
  auto& list = TheDevice().sources;
  if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) { std::erase(TheDevice().sources, source); }

const std::vector<AudioSource*>& AudioSystem::sources() { return TheDevice().sources; }

void AudioSystem::StopAll() {
  for (AudioSource* s : TheDevice().sources) s->Stop();
}

void AudioSystem::AddDirect(std::shared_ptr<AudioStream> stream) {
  shared();
  auto& list = TheDevice().direct;
  if (std::find(list.begin(), list.end(), stream) == list.end()) list.push_back(std::move(stream));
}

void AudioSystem::RemoveDirect(const AudioStream* stream) {
  std::erase_if(TheDevice().direct, [&](const auto& s) { return s.get() == stream; });
}

void AudioSystem::AddCapture(AudioCapture* capture) {
  shared();
  TheDevice().captures.push_back(capture);
}

void AudioSystem::RemoveCapture(AudioCapture* capture) { std::erase(TheDevice().captures, capture); }

// At 48000 frames a second, steps of 1/144 s are 333.33 frames each and yield 333, 333 and 334.
// The small tolerance can leave carry slightly below zero, but by no more than the tolerance
// itself, so a later zero-length step still yields 0.
std::size_t AudioSystem::StepFrames(double seconds) {
  Device& d = TheDevice();
  const double exact = d.carry + seconds * AudioCapture::kSampleRate;
  // Frame times are floats: 0.01 s reads as a hair under 480 frames, which is 480.
  const double whole = std::floor(exact + 1e-3);
  d.carry = exact - whole;
  return static_cast<std::size_t>(whole);
}

void AudioSystem::Mix(std::size_t frames, double seconds) {
  Device& d = TheDevice();
  const std::size_t samples = frames * AudioCapture::kChannels;
  const bool wantMix = std::any_of(d.captures.begin(), d.captures.end(), [](auto* c) { return c->listensToMix(); });
  d.mix.assign(samples, 0.0f);
  for (AudioSource* s : d.sources) {
    // A source that some capture follows is rendered once into a buffer of its own, which feeds
    // both the mix and every capture following it.
    const bool own = std::any_of(d.captures.begin(), d.captures.end(), [&](auto* c) { return c->source() == s; });
    if (!own && !wantMix) continue;
    if (!own) {
      s->Render(d.mix, seconds);
      continue;
    }
    d.one.assign(samples, 0.0f);
    s->Render(d.one, seconds);
    for (std::size_t i = 0; i < samples; ++i) d.mix[i] += d.one[i];
    for (AudioCapture* c : d.captures) {
      if (c->source() == s) c->Append(d.one.data(), frames);
    }
  }
  // The listener's volume is applied here for direct streams, on top of each stream's own.
  const float listener = AudioListener::volume();
  for (const auto& stream : d.direct) {
    if (!stream->mute) stream->MixInto(d.mix, stream->volume * listener);
  }
  // From here on the buffer holds only zeros, the silence handed to captures without a listed
  // source.
  d.one.assign(samples, 0.0f);
  for (AudioCapture* c : d.captures) {
    if (c->listensToMix()) c->Append(d.mix.data(), frames);
    // A capture whose source is gone or disabled hears silence, so its timeline stays whole.
    else if (std::find(d.sources.begin(), d.sources.end(), c->source()) == d.sources.end()) c->Append(d.one.data(), frames);
  }
}

void AudioSystem::Step() {
  const double seconds = shared().followsTimeScale ? Time::deltaTime() : Time::unscaledDeltaTime();
  Device& d = TheDevice();
  const std::size_t frames = StepFrames(seconds);
  if (!d.captures.empty() && frames > 0) Mix(frames, seconds);
  for (AudioSource* s : d.sources) {
    s->Advance(seconds);
    // Consumed even when nothing was mixed, so the stream keeps pace with time. Muted direct
    // streams are consumed below in the same way.
    if (s->stream()) s->stream()->Skip(frames);
  }
  for (const auto& stream : d.direct) stream->Skip(frames);
}

}  // namespace Engine
