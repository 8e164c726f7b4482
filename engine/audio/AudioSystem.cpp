#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

std::vector<AudioSource*>& List() {
  static std::vector<AudioSource*> list;
  return list;
}

}  // namespace

AudioSystem::Shared& AudioSystem::shared() {
  static Shared state;
  static bool hooked = [] {
    AddFrameHook(FrameHook::AfterUpdate, Step);
    AddResetHook([] {
      List().clear();
      state = Shared{};
    });
    return true;
  }();
  (void)hooked;
  return state;
}

void AudioSystem::Add(AudioSource* source) {
  shared();
  auto& list = List();
  if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) { std::erase(List(), source); }

const std::vector<AudioSource*>& AudioSystem::sources() { return List(); }

void AudioSystem::StopAll() {
  for (AudioSource* s : List()) s->Stop();
}

void AudioSystem::Step() {
  const double seconds = shared().followsTimeScale ? Time::deltaTime() : Time::unscaledDeltaTime();
  for (AudioSource* s : List()) s->Advance(seconds);
}

}  // namespace Engine
