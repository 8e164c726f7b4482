// SoundObject: one pooled sound: a scene object made from "_Local/Sound/SoundObject" with one audio
// source, owned by SoundManager (a child of its object, kept in one of its groups). A finished
// one-shot deactivates itself, which frees it for the next effect; a stop deactivates it too. Its
// audible volume is the setting, its own, its group's and the master volume multiplied. Main thread
// only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Plimora {

class SoundManager;

class SoundObject : public Engine::Behaviour {
 public:
  enum class SoundKind { OneShot = 0, Loop = 1, Recycling = 2 };
  enum class FadeType { In = 0, Out = 1 };

  static constexpr const char* kBlueprint = "_Local/Sound/SoundObject";
  static constexpr const char* kMixerPath = "_Local/Sound/AudioMixer";
  // The template the app ships: an object with a SoundObject (its source is added when it wakes).
  static void BuildTemplate(Engine::GameObject& root);

  SoundObject() = default;
  SoundObject(const SoundObject& other) = default;

  // Loads the clip (".mp3" music for "BGM", else ".wav"). False when there is none: the warning is
  // logged and this object destroyed.
  bool Init(SoundManager* owner, std::string_view audioClipPath, std::string_view groupKey);
  // The next narration clip, ".wav" before ".mp3"; on a miss as Init.
  bool isSuccessSetClip(std::string_view clipPath);

  void PlayOneShot(float selfVol);
  // With fadeIn the volume rises from 0 over fadeTime after startDelay; without, it plays at once.
  void PlayLoop(float selfVol, bool fadeIn, float fadeTime, float startDelay, bool isLooping);
  void PlayRecycling(float selfVol);
  void StopLoop(bool fadeOut, float fadeTime);
  void StopSound();
  void PauseSound();
  void ResumeSound();
  // Muting twice keeps the volume from before the first mute.
  void Mute();
  void Resume();
  float UpdateSoundVol();
  void FadeIn(float fadeTime, float defaultVolume, float startDelay);
  void FadeOut(float fadeTime);

  bool isPlayDone() const { return Soundtime() == 0; }
  float Soundtime() const;
  float playBackTime() const;
  bool isStop() const { return audioStop; }
  bool isInitialzed() const { return _isInitialzed; }
  const std::string& currentCilpPath() const { return _currentCilpPath; }
  Engine::AudioSource* getAudioSource() const { return _audioSource.get(); }
  float Volume() const { return _selfvol; }
  const std::shared_ptr<Engine::AudioMixer>& Mixer() const { return mixer; }

  void Awake() override;
  void Update() override;

 private:
  void Play(SoundKind playKind, float selfVol);
  // Sets the volume the source plays at; while the owner mutes this group it is kept for Resume and
  // the source stays silent.
  void SetLevel(float volume);
  float Level() const;
  void StopFade();
  bool Missing(std::string_view message);
  Engine::Routine FadeSoundRoutine(float fadeStartDelay, float fadeTime, FadeType fadeType, float defaultVolume);

  Engine::Ref<Engine::AudioSource> _audioSource;
  bool audioStart = false;
  bool audioStop = false;
  bool audioPause = false;
  std::string groupKey;
  Engine::Ref<SoundManager> owner;
  SoundKind kind = SoundKind::OneShot;
  float _selfvol = 1;
  std::shared_ptr<Engine::AudioMixer> mixer;
  bool _isInitialzed = false;
  Engine::Coroutine _fadeSoundRoutine;
  std::string _currentCilpPath;
  float _tempVol = 0;
};

}  // namespace Plimora
