/*
 * Plays music, effects and narration through pooled sound objects kept by group. A play call gets
 * an object from CreateSoundObject, which reuses or makes one and loads the clip, and then starts
 * it. Music shares one object, so a new track replaces the old; other groups take an inactive
 * object or grow. The master, setting and group volumes live here, and changing the master or
 * setting volume refreshes every pooled object. Narration keeps its own object between calls, and
 * a coroutine plays lists of lines on it.
 */
#include "plimora/core/SoundManager.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {

// ---- frame ------------------------------------------------------------------------------------

void SoundManager::Start() {
  Engine::Ref<SoundManager> self(this);
  // The listener holds a Ref and checks it, so a call after the manager is gone does nothing. The
  // handle is kept for removal in OnDestroy.
  _configurationListener = Engine::AudioSettings::OnAudioConfigurationChanged().Add([self](bool deviceWasChanged) {
    if (self) self->OnAudioConfigurationChanged(deviceWasChanged);
  });
  ReadSoundSetting();
}

void SoundManager::Update() {
  // Stops counting once at or below zero, which is the state in which PlayOneShot accepts effects.
  if (elpaseCoolTime > 0) elpaseCoolTime -= Engine::Time::deltaTime();
}

void SoundManager::OnDestroy() { Engine::AudioSettings::OnAudioConfigurationChanged().Remove(_configurationListener); }

// A missing entry counts as sound on. Text other than "N" or "Y" leaves the current volume alone
// and notifies nobody.
void SoundManager::ReadSoundSetting() {
  const std::string soundOff = Engine::PlayerPrefs::GetString(kSoundOffKey);
  if (soundOff.empty() || soundOff == "N") {
    SetSettingVolMute(false);
  } else if (soundOff == "Y") {
    SetSettingVolMute(true);
  }
}

void SoundManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
  if (deviceWasChanged) Engine::AudioSettings::Reset(Engine::AudioSettings::GetConfiguration());
  // The restart silenced every source; the music comes back from its start.
  if (SoundObject* music = _currentBGM.get(); music && !music->isStop())
    music->PlayLoop(music->Volume(), false, 0, 0, true);
}

// ---- pool -------------------------------------------------------------------------------------

SoundObject* SoundManager::NewSoundObject() {
  // Registers the template on first use, unless one is already registered under that name.
  if (!Engine::Blueprints::IsRegistered(SoundObject::kBlueprint))
    Engine::Blueprints::Register(SoundObject::kBlueprint, &SoundObject::BuildTemplate);
  const SoundObject* blueprint = ResourceManager::Load<SoundObject>(SoundObject::kBlueprint, ".blueprint");
  if (!blueprint) {
    Engine::Debug::LogError(std::string("SoundManager: the template ") + SoundObject::kBlueprint + " has no SoundObject");
    return nullptr;
  }
  return Engine::Instantiate(blueprint, transform());
}

// Returns an active object with its clip loaded, ready to play, or null for an empty path, a
// missing template or a clip that fails to load.
SoundObject* SoundManager::CreateSoundObject(std::string_view audioClipPath, std::string_view groupKey) {
  if (audioClipPath.empty()) return nullptr;
  SoundObject* object = nullptr;
  if (auto group = _soundGroups.find(groupKey); group != _soundGroups.end()) {
    std::vector<Engine::Ref<SoundObject>>& objects = group->second;
    // An object destroyed from outside reads as null; it is no longer in the pool.
    std::erase_if(objects, [](const Engine::Ref<SoundObject>& o) { return !o; });
    // Music reuses the group's first object even while it plays, which keeps the group at one
    // track. Other groups only take an object that is switched off, so running sounds are not cut
    // short.
    if (groupKey == SoundGroupKeys::BGM) {
      if (!objects.empty()) object = objects.front().get();
    } else {
      auto free = std::find_if(objects.begin(), objects.end(),
                               [](const Engine::Ref<SoundObject>& o) { return !o->gameObject()->activeSelf(); });
      if (free != objects.end()) object = free->get();
    }
    if (object) object->gameObject()->SetActive(true);
  }
  const bool made = object == nullptr;
  if (made && !(object = NewSoundObject())) return nullptr;

  Engine::Transform* place = object->transform();
  // A reused object may have been moved or reparented since its last use, so its placement is
  // reset each time.
  place->SetParent(transform(), false);
  place->SetLocalPosition(Engine::Vector3::zero());
  place->SetLocalRotation(Engine::Quaternion::identity());
  place->SetLocalScale(Engine::Vector3::one());
  // Forgetting the object also clears the music and narration references, so a failed load leaves
  // none of them pointing at it.
  if (!object->Init(this, audioClipPath, groupKey)) {
    Forget(object);
    return nullptr;
  }
  // A new object joins the pool only after its clip has loaded; the first one also creates the
  // group.
  if (made) _soundGroups[std::string(groupKey)].push_back(object);
  return object;
}

// Compares addresses only and does not destroy the object.
void SoundManager::Forget(const SoundObject* object) {
  for (auto& [key, objects] : _soundGroups)
    std::erase_if(objects, [object](const Engine::Ref<SoundObject>& o) { return o.get() == object; });
  if (_currentBGM.get() == object) _currentBGM = nullptr;
  if (_announcerSoundObject.get() == object) _announcerSoundObject = nullptr;
}

std::vector<SoundObject*> SoundManager::GroupObjects(std::string_view groupKey) const {
  std::vector<SoundObject*> objects;
  if (auto group = _soundGroups.find(groupKey); group != _soundGroups.end())
    for (const auto& o : group->second) objects.push_back(o.get());
  return objects;
}

// Skips objects destroyed from outside. The callback must not add to or remove from the group, as
// that would invalidate the running loop.
template <class Fn>
void SoundManager::ForEachInGroup(std::string_view groupKey, Fn&& fn) {
  if (auto group = _soundGroups.find(groupKey); group != _soundGroups.end())
    for (const auto& o : group->second)
      if (SoundObject* object = o.get()) fn(*object);
}

// ---- playing ----------------------------------------------------------------------------------

SoundObject* SoundManager::PlayOneShot(std::string_view audioClipPath, std::string_view group, float vol) {
  // The cool-down refuses every effect, not just the repeated one.
  if (audioClipPath.empty() || elpaseCoolTime > 0) return nullptr;
  SoundObject* object = CreateSoundObject(audioClipPath, group);
  if (!object) return nullptr;
  object->PlayOneShot(vol);
  // One repeat of an effect is allowed; then every effect waits out the cool-down.
  if (audioClipPath == lastPath) elpaseCoolTime = oneShotCoolDown;
  // Playing A, A, A in quick succession plays two and refuses the third; A, B, A starts no
  // cool-down. The path is kept after the cool-down, so a further A plays but starts it again at
  // once.
  lastPath = audioClipPath;
  return object;
}

SoundObject* SoundManager::PlayLoop(std::string_view audioClipPath, std::string_view group, float vol) {
  SoundObject* object = CreateSoundObject(audioClipPath, group);
  if (object) object->PlayLoop(vol, false, 0, 0, true);
  return object;
}

SoundObject* SoundManager::PlayBGM(std::string_view audioClipPath, std::string_view group, float volume, bool fadeIn,
                                   float fadeTime, float startDelay, bool isLooping) {
  SoundObject* object = CreateSoundObject(audioClipPath, group);
  if (!object) return nullptr;
  object->PlayLoop(volume, fadeIn, fadeTime, startDelay, isLooping);
  // Remembered so that a change of the audio configuration can restart this track.
  _currentBGM = object;
  return object;
}

SoundObject* SoundManager::PlayBGM(const BGMInfo& bgmInfo, bool fadeIn, float fadeTime, float startDelay,
                                   bool isLooping) {
  return PlayBGM(bgmInfo.ClipPath, SoundGroupKeys::BGM, bgmInfo.Volume, fadeIn, fadeTime, startDelay, isLooping);
}

// Describes the music object whether or not it is playing; without one the result is an empty
// info.
BGMInfo SoundManager::GetBGMInfo() const {
  auto group = _soundGroups.find(SoundGroupKeys::BGM);
  if (group == _soundGroups.end() || group->second.empty() || !group->second.front()) return {};
  const SoundObject& music = *group->second.front();
  return {music.currentCilpPath(), music.Volume()};
}

// Matches by address, so null or a pointer to an object no longer in the group stops nothing.
void SoundManager::StopBGM(const SoundObject* currentSoundObject, float fadeTime) {
  ForEachInGroup(SoundGroupKeys::BGM, [&](SoundObject& music) {
    if (&music == currentSoundObject) music.StopLoop(true, fadeTime);
  });
}

void SoundManager::StopAllBGMs() {
  ForEachInGroup(SoundGroupKeys::BGM, [](SoundObject& music) {
    if (!music.isStop()) music.StopLoop(true, 1);
  });
}

void SoundManager::PauseAllBGM() {
  ForEachInGroup(SoundGroupKeys::BGM, [](SoundObject& music) {
    if (!music.isStop()) music.PauseSound();
  });
}

void SoundManager::ResumeAllBGM() {
  ForEachInGroup(SoundGroupKeys::BGM, [](SoundObject& music) {
    if (!music.isStop()) music.ResumeSound();
  });
}

// Narration is left audible. The flag lets IsGroupMuted answer for both groups even while they
// hold no objects.
void SoundManager::MuteAll() {
  _muted = true;
  for (const char* group : {SoundGroupKeys::BGM, SoundGroupKeys::FX})
    ForEachInGroup(group, [](SoundObject& o) { o.Mute(); });
}

void SoundManager::ResumeAll() {
  _muted = false;
  for (const char* group : {SoundGroupKeys::BGM, SoundGroupKeys::FX})
    ForEachInGroup(group, [](SoundObject& o) { o.Resume(); });
}

bool SoundManager::IsGroupMuted(std::string_view groupKey) const {
  return _muted && (groupKey == SoundGroupKeys::BGM || groupKey == SoundGroupKeys::FX);
}

// ---- volumes ----------------------------------------------------------------------------------

void SoundManager::UpdateAllVolumes() {
  for (auto& [key, objects] : _soundGroups)
    for (const auto& o : objects)
      if (SoundObject* object = o.get()) object->UpdateSoundVol();
}

void SoundManager::SetMasterVol(float value) {
  // Out-of-range values are clamped before use: 1.5 becomes 1 and -0.2 becomes 0.
  _masterVol = Engine::Mathf::Clamp01(value);
  UpdateAllVolumes();
}

void SoundManager::SetSettingVolMute(bool isMute) {
  // Set before the listeners and the sound objects are told, so both find the new volume.
  _settingVol = isMute ? 0.0f : 1.0f;
  SoundVolAction.Invoke(isMute);
  UpdateAllVolumes();
}

// A group without an entry plays at full volume.
float SoundManager::GetGroupVol(std::string_view groupKey) const {
  auto found = _groupVol.find(groupKey);
  return found == _groupVol.end() ? 1.0f : found->second;
}

// ---- narration --------------------------------------------------------------------------------

void SoundManager::PlayAnnouncerSound(std::string_view audioClipPath, bool /*isVIewText*/, float vol) {
  // One object serves all narration, so a new line cuts off the one still running.
  SoundObject* narration = _announcerSoundObject.get();
  if (!narration) {
    if (!(narration = CreateSoundObject(audioClipPath, SoundGroupKeys::Narration))) return;
    _announcerSoundObject = narration;
  } else {
    // Stopping comes before the empty check, so an empty path silences the current line.
    narration->StopSound();
    if (audioClipPath.empty()) return;
    if (!narration->isSuccessSetClip(audioClipPath)) {
      // Dropping the object makes the next call create a fresh one.
      Forget(narration);
      return;
    }
  }
  // The stop above switched the object off; an inactive source would never move on.
  narration->gameObject()->SetActive(true);
  // Raised only once a clip is ready, and before it is heard.
  beforePlayAnnouncerSoundListener.Invoke();
  narration->PlayRecycling(vol);
}

void SoundManager::PlayAnnouncerSounds(std::vector<std::string> audioClipPaths, float startDelay, float delay,
                                       float vol) {
  // The list is moved into the coroutine, which must own the paths because it outlives this call.
  StartCoroutine(AnnouncerSoundsRoutine(std::move(audioClipPaths), startDelay, delay, vol));
}

Engine::Routine SoundManager::AnnouncerSoundsRoutine(std::vector<std::string> paths, float startDelay, float delay,
                                                     float vol) {
  co_await Engine::WaitForSeconds(startDelay);
  for (const std::string& path : paths) {
    // An empty path ends the whole sequence: "a", "", "b" plays only "a".
    if (path.empty()) co_return;
    PlayAnnouncerSound(path, false, vol);
    // Gone if the clip could not be loaded, which also ends the sequence.
    if (!_announcerSoundObject) co_return;
    // A playback time of zero counts as finished. The object may be destroyed during the wait, so
    // it is checked first on every poll.
    co_await Engine::WaitUntil([this] { return !_announcerSoundObject || _announcerSoundObject->Soundtime() == 0; });
    co_await Engine::WaitForSeconds(delay);
  }
}

void SoundManager::StopAnnouncerSound() {
  if (SoundObject* narration = _announcerSoundObject.get()) narration->StopSound();
}

void SoundManager::PauseAnnouncerSound() {
  if (SoundObject* narration = _announcerSoundObject.get()) narration->PauseSound();
}

void SoundManager::ContinueAnnouncerSound() {
  if (SoundObject* narration = _announcerSoundObject.get()) narration->ResumeSound();
}

// Without a narration object the answer is true, so callers need not tell "never played" from
// "stopped".
bool SoundManager::isAnnouncerSoundStop() const {
  const SoundObject* narration = _announcerSoundObject.get();
  return !narration || narration->isStop();
}

std::string SoundManager::getAnnouncerSoundClip() const {
  const SoundObject* narration = _announcerSoundObject.get();
  return narration ? narration->currentCilpPath() : std::string();
}

float SoundManager::announcerSoundPlaybackTime() const {
  const SoundObject* narration = _announcerSoundObject.get();
  return narration ? narration->Soundtime() : 0.0f;
}

}  // namespace Plimora
