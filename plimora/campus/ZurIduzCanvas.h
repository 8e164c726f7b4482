// ZurIduzCanvas: the office campus's overlay canvas, one at a time, made from its template on the
// first campus move and kept across the area changes until the player leaves for the town. It plays
// the campus music and holds the hub, the button row and the work-memo list panel. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/campus/OrgMemoListUI.h"
#include "plimora/core/SoundObject.h"

namespace Plimora {

class ZurIduzCanvas : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/Canvas/ZurIduzCanvas";
  static constexpr const char* kBGM = "Sound/BGM/BGM_ZuRIduz";
  static constexpr float kBGMVolume = 0.2f;
  static constexpr float kBGMFadeIn = 3;
  static constexpr float kBGMFadeOut = 2;

  // ---- set in the template ----
  Engine::Ref<OrgMemoListUI> _orgMemoListUI;

  ZurIduzCanvas() = default;
  ZurIduzCanvas(const ZurIduzCanvas& other) : Engine::Behaviour(other), _orgMemoListUI(other._orgMemoListUI) {}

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

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::Ref<SoundObject> _zurIduzBGMObject;
  static inline Engine::Ref<ZurIduzCanvas> _instance;
};

}  // namespace Plimora
