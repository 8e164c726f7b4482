// ZurIduzCanvas: the office campus's overlay canvas, one at a time, made from its template on the
// first campus move and kept across the area changes until the player leaves for the town. It plays
// the campus music and holds the hub, the button row, the employee's settings, the team calendar,
// the work-memo list panel and, made on first use, the work-memo panel. Owned by its GameObject;
// main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/campus/OrgMemoListUI.h"
#include "plimora/campus/TeamScheduleCalendarUI.h"
#include "plimora/campus/ZurIduzSettingUI.h"
#include "plimora/core/SoundObject.h"

namespace Plimora {

class MemoUI;

class ZurIduzCanvas : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/Canvas/ZurIduzCanvas";
  static constexpr const char* kBGM = "Sound/BGM/BGM_ZuRIduz";
  static constexpr float kBGMVolume = 0.2f;
  static constexpr float kBGMFadeIn = 3;
  static constexpr float kBGMFadeOut = 2;

  // ---- set in the template ----
  Engine::Ref<ZurIduzSettingUI> _myinfoSettingUI;
  Engine::Ref<OrgMemoListUI> _orgMemoListUI;
  Engine::Ref<TeamScheduleCalendarUI> _teamScheduleCalendarUI;

  ZurIduzCanvas() = default;
  ZurIduzCanvas(const ZurIduzCanvas& other)
      : Engine::Behaviour(other),
        _myinfoSettingUI(other._myinfoSettingUI),
        _orgMemoListUI(other._orgMemoListUI),
        _teamScheduleCalendarUI(other._teamScheduleCalendarUI) {}

  static ZurIduzCanvas* Instance() { return _instance.get(); }

  // A new canvas from the template, initialised; null (logged) when the bundle lacks it.
  static ZurIduzCanvas* Create();
  void Init();
  // Keeps the music already playing.
  void OnPlayBGM(float startDelay);
  void OnStopBGM();
  bool IsPlayingBGM() const { return static_cast<bool>(_zurIduzBGMObject); }
  SoundObject* BGMObject() const { return _zurIduzBGMObject.get(); }
  // Forgets the canvas, removes the hub's objects and destroys the canvas at the end of the frame.
  static void DestroyZurIduzCanvas();

  OrgMemoListUI* OrgMemoList() const { return _orgMemoListUI.get(); }
  // Only for a user of an organisation.
  void ShowSettingUI();
  void ShowCalendarUI(const std::string& teamCode);
  // The work-memo panel, made from "Blueprints/UI/MemoUI" on first use; null (logged) without it.
  MemoUI* OrgMemoUI();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::Ref<SoundObject> _zurIduzBGMObject;
  Engine::Ref<MemoUI> _orgMemoUI;
  static inline Engine::Ref<ZurIduzCanvas> _instance;
};

}  // namespace Plimora
