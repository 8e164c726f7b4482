// SoundManager: plays the app's music, effects and narration through pooled SoundObjects kept in
// named groups ("BGM", "FX", "Narration"), with the setting, master and group volumes, mute, fades
// and the one-shot cool-down. A service (ISingleton): made on first access, its sound objects are
// children of its object and go with it. Main thread only.
//
//   auto* sound = Plimora::SoundManager::Instance();
//   sound->PlayBGM("Sound/BGM/BGM_MiboTown", Plimora::SoundGroupKeys::BGM, 1, true, 3);
//   sound->PlayOneShot("_Local/Sound/FX/Click");
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/core/ISingleton.h"
#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundObject.h"

namespace Plimora {

// The music playing now, so that a feature can put it back after playing its own.
struct BGMInfo {
  std::string ClipPath;
  float Volume = 0;
};

class SoundManager : public ISingleton<SoundManager> {
 public:
  static constexpr const char* kSoundOffKey = "SoundOff";

  SoundObject* PlayOneShot(std::string_view audioClipPath, std::string_view group = SoundGroupKeys::FX, float vol = 1);
  SoundObject* PlayLoop(std::string_view audioClipPath, std::string_view group, float vol);
  SoundObject* PlayBGM(std::string_view audioClipPath, std::string_view group, float volume, bool fadeIn,
                       float fadeTime, float startDelay = 0, bool isLooping = true);
  SoundObject* PlayBGM(const BGMInfo& bgmInfo, bool fadeIn, float fadeTime, float startDelay = 0,
                       bool isLooping = true);
  BGMInfo GetBGMInfo() const;
  void StopBGM(const SoundObject* currentSoundObject, float fadeTime);
  // Fades every music object out over 1 s; scene changes call it.
  void StopAllBGMs();
  void PauseAllBGM();
  void ResumeAllBGM();
  // Music and effects only; narration is left alone. Until ResumeAll, every music and effect source
  // stays silent, those started or changed in volume meanwhile too.
  void MuteAll();
  void ResumeAll();
  bool IsGroupMuted(std::string_view groupKey) const;

  void SetMasterVol(float value);
  void SetSettingVolMute(bool isMute);
  float GetGroupVol(std::string_view groupKey) const;
  float masterVol() const { return _masterVol; }
  float SettingVol() const { return _settingVol; }

  // Narration, through the one narration object.
  void PlayAnnouncerSound(std::string_view audioClipPath, bool isVIewText = false, float vol = 1);
  void PlayAnnouncerSounds(std::vector<std::string> audioClipPaths, float startDelay, float delay, float vol = 1);
  void StopAnnouncerSound();
  void PauseAnnouncerSound();
  void ContinueAnnouncerSound();
  SoundObject* announcerSoundObject() const { return _announcerSoundObject.get(); }
  bool isAnnouncerSoundStop() const;
  std::string getAnnouncerSoundClip() const;
  float announcerSoundPlaybackTime() const;

  // The objects of a group in order; empty for a group not made yet.
  std::vector<SoundObject*> GroupObjects(std::string_view groupKey) const;

  // True when the setting mutes, false when it unmutes (media screens follow it).
  Engine::Event<bool> SoundVolAction;
  Engine::Event<> beforePlayAnnouncerSoundListener;
  float oneShotCoolDown = 0.1f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  SoundObject* CreateSoundObject(std::string_view audioClipPath, std::string_view groupKey);
  SoundObject* NewSoundObject();
  void Forget(const SoundObject* object);
  void UpdateAllVolumes();
  template <class Fn>
  void ForEachInGroup(std::string_view groupKey, Fn&& fn);
  void OnAudioConfigurationChanged(bool deviceWasChanged);
  void ReadSoundSetting();
  Engine::Routine AnnouncerSoundsRoutine(std::vector<std::string> paths, float startDelay, float delay, float vol);

  std::map<std::string, std::vector<Engine::Ref<SoundObject>>, std::less<>> _soundGroups;
  float _masterVol = 1;
  float _settingVol = 1;
  bool _muted = false;
  std::map<std::string, float, std::less<>> _groupVol = {
      {SoundGroupKeys::BGM, 1.0f}, {SoundGroupKeys::FX, 1.0f}, {SoundGroupKeys::Narration, 1.0f}};
  Engine::Ref<SoundObject> _announcerSoundObject;
  Engine::Ref<SoundObject> _currentBGM;
  std::string lastPath;
  float elpaseCoolTime = 0;
  Engine::EventHandle _configurationListener = 0;
};

}  // namespace Plimora
