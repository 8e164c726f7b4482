/*
 * Plays one clip at a time on an engine audio source and can be reused for the next. Init supplies
 * clip, group and owner and has to succeed before a play call. Every volume, whether computed or
 * faded, goes through SetLevel, which holds it back while the group is muted. Fades are coroutines
 * that call SetLevel frame by frame, at most one at a time, and a fade-out ends in StopSound,
 * which switches the object off.
 */
#include "plimora/core/SoundObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundManager.h"

namespace Plimora {

void SoundObject::BuildTemplate(Engine::GameObject& root) { root.AddComponent<SoundObject>(); }

void SoundObject::Awake() {
  _audioSource = GetComponent<Engine::AudioSource>();
  if (!_audioSource) _audioSource = gameObject()->AddComponent<Engine::AudioSource>();
  // A pooled object is switched on again before it gets its next clip; it must not replay the last.
  _audioSource->SetPlayOnAwake(false);
}

// Only one-shots switch themselves off when done; looped and recycled sounds stay active until
// StopSound.
void SoundObject::Update() {
  if (kind == SoundKind::OneShot && isPlayDone()) gameObject()->SetActive(false);
}

// ---- clips ------------------------------------------------------------------------------------

bool SoundObject::Missing(std::string_view message) {
  // Returns false so that callers can pass the failure straight on. They must drop the object, as
  // it is being destroyed.
  Engine::Debug::LogWarning(message);
  Engine::Destroy(gameObject());
  return false;
}

bool SoundObject::Init(SoundManager* manager, std::string_view audioClipPath, std::string_view group) {
  // The group decides the loader: music is read as mp3, anything else as wav, with no second try.
  const bool music = group == SoundGroupKeys::BGM;
  std::shared_ptr<Engine::AudioClip> clip = music ? ResourceManager::LoadMp3(audioClipPath, ".mp3")
                                                  : ResourceManager::Load<Engine::AudioClip>(audioClipPath, ".wav");
  if (!clip) return Missing(std::string(audioClipPath) + " 존재하지 않는 음원 파일입니다.");
  groupKey = group;
  _audioSource->SetClip(clip);
  _currentCilpPath = audioClipPath;
  if (auto output = ResourceManager::Load<Engine::AudioMixerGroup>(kMixerPath, ".mixer")) {
    // Shared, not copied: a detached copy would no longer follow the mixer's exposed volumes.
    _audioSource->SetOutputAudioMixerGroup(output);
    mixer = output->audioMixer();
  }
  _audioSource->Stop();
  // Owner and group must be set before UpdateSoundVol, which reads the group volume and the mute
  // state through them.
  owner = manager;
  _isInitialzed = true;
  UpdateSoundVol();
  return true;
}

// Swaps the clip but keeps group, owner and mixer from Init. Unlike Init it tries wav first and
// then mp3, whatever the group.
bool SoundObject::isSuccessSetClip(std::string_view clipPath) {
  std::shared_ptr<Engine::AudioClip> clip = ResourceManager::Load<Engine::AudioClip>(clipPath, ".wav");
  if (!clip) clip = ResourceManager::LoadMp3(clipPath, ".mp3");
  if (!clip) return Missing(std::string(clipPath) + " 존재 하지 않는 음원 파일 입니다.");
  _currentCilpPath = clipPath;
  _audioSource->SetClip(clip);
  return true;
}

// ---- playing ----------------------------------------------------------------------------------

void SoundObject::Play(SoundKind playKind, float selfVol) {
  // A fade-out still running from the last sound would otherwise stop this one when it ends.
  StopFade();
  _audioSource->Play();
  kind = playKind;
  audioStart = true;
  audioStop = false;
  audioPause = false;
  // Never exactly 0, which reads as done.
  _audioSource->SetTime(0.01f);
  _selfvol = selfVol;
  UpdateSoundVol();
}

void SoundObject::PlayOneShot(float selfVol) { Play(SoundKind::OneShot, selfVol); }

void SoundObject::PlayRecycling(float selfVol) { Play(SoundKind::Recycling, selfVol); }

void SoundObject::PlayLoop(float selfVol, bool fadeIn, float fadeTime, float startDelay, bool isLooping) {
  _audioSource->SetLoop(isLooping);
  if (!fadeIn) {
    Play(SoundKind::Loop, selfVol);
    return;
  }
  // With a fade the source is not started here but by the routine, after the delay. The object
  // already counts as started meanwhile.
  _selfvol = selfVol;
  kind = SoundKind::Loop;
  audioStart = true;
  audioStop = false;
  audioPause = false;
  // The target volume is computed once, before FadeIn silences the source.
  FadeIn(fadeTime, UpdateSoundVol(), startDelay);
}

void SoundObject::StopLoop(bool fadeOut, float fadeTime) {
  if (fadeOut) {
    FadeOut(fadeTime);
  } else {
    StopSound();
  }
}

void SoundObject::StopSound() {
  _audioSource->Stop();
  audioStop = true;
  audioPause = false;
  gameObject()->SetActive(false);
}

void SoundObject::PauseSound() {
  if (audioStop) return;
  _audioSource->Pause();
  audioPause = true;
}

void SoundObject::ResumeSound() {
  if (audioStop) return;
  _audioSource->UnPause();
  audioPause = false;
}

// _tempVol is the level to restore, and 0 means none is held. The early return keeps a second mute
// from replacing that level with 0.
void SoundObject::Mute() {
  if (_tempVol != 0) return;
  _tempVol = _audioSource->volume();
  _audioSource->SetVolume(0);
}

void SoundObject::Resume() {
  if (_tempVol == 0) return;
  _audioSource->SetVolume(_tempVol);
  _tempVol = 0;
}

// Multiplies setting, own, group and master volume: 1 * (0.6 * (1 * 0.5)) = 0.3. The result is
// returned even when a mute keeps the source at 0.
float SoundObject::UpdateSoundVol() {
  float volume = _selfvol;
  if (const SoundManager* manager = owner.get())
    volume = manager->SettingVol() * (_selfvol * (manager->GetGroupVol(groupKey) * manager->masterVol()));
  SetLevel(volume);
  return volume;
}

void SoundObject::SetLevel(float volume) {
  const SoundManager* manager = owner.get();
  if (!manager || !manager->IsGroupMuted(groupKey)) {
    _audioSource->SetVolume(volume);
    return;
  }
  // Fades and volume changes carry on out of hearing, so Resume lands on the newest level.
  _tempVol = volume;
  _audioSource->SetVolume(0);
}

float SoundObject::Level() const { return _tempVol != 0 ? _tempVol : _audioSource->volume(); }

float SoundObject::Soundtime() const { return _audioSource ? _audioSource->time() : 0.0f; }

// Gives the time left, not the time played: 4 s into a 10 s clip it returns 6.
float SoundObject::playBackTime() const {
  const Engine::AudioSource* source = _audioSource.get();
  if (!source || !source->clip()) return 0;
  return source->clip()->length() - source->time();
}

// ---- fades ------------------------------------------------------------------------------------

void SoundObject::StopFade() {
  if (_fadeSoundRoutine) StopCoroutine(_fadeSoundRoutine);
  _fadeSoundRoutine = {};
}

void SoundObject::FadeIn(float fadeTime, float defaultVolume, float startDelay) {
  StopFade();
  SetLevel(0);
  _fadeSoundRoutine = StartCoroutine(FadeSoundRoutine(startDelay, fadeTime, FadeType::In, defaultVolume));
}

void SoundObject::FadeOut(float fadeTime) {
  if (!_audioSource->isPlaying()) return;
  StopFade();
  // Starts from the present level, so cutting off a fade-in at 0.3 falls from 0.3 without a jump.
  // Level also sees through a mute.
  _fadeSoundRoutine = StartCoroutine(FadeSoundRoutine(0, fadeTime, FadeType::Out, Level()));
}

Engine::Routine SoundObject::FadeSoundRoutine(float fadeStartDelay, float fadeTime, FadeType fadeType,
                                              float defaultVolume) {
  if (fadeStartDelay > 0) co_await Engine::WaitForSeconds(fadeStartDelay);
  const float start = fadeType == FadeType::In ? 0.0f : defaultVolume;
  const float end = fadeType == FadeType::In ? defaultVolume : 0.0f;
  if (fadeType == FadeType::In) {
    SetLevel(0);
    _audioSource->Play();
  }
  float elapsed = 0;
  while (elapsed < fadeTime) {
    elapsed += Engine::Time::deltaTime();
    // Fading out from 0.8 over 1 s, at 0.5 s: 0.8 + 0.5 * (0 - 0.8) = 0.4. The clamp stops a long
    // last frame from overshooting.
    SetLevel(start + Engine::Mathf::Clamp01(elapsed / fadeTime) * (end - start));
    co_await Engine::NextFrame();
  }
  // A zero fade time still lands on the end volume.
  SetLevel(end);
  _fadeSoundRoutine = {};
  if (fadeType == FadeType::Out) StopSound();
}

}  // namespace Plimora
