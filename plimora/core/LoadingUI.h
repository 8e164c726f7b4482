// LoadingUI: the persistent loading canvas: the 1-second scene-change fades over a per-scene
// picture, the start-up picture, a timed picture and the small network-activity indicator, whose
// show and hide requests may come from any thread and are applied by the canvas's next frame step
// (the last request before the frame wins). One canvas for the whole run, made from its template on
// first use and kept across scene loads; owned by the engine's object table. Main thread, except
// DeferShowHideNetworkLoading.
//
//   Plimora::LoadingUI::Instance()->FadeIn(Plimora::Utility::GetSceneBuildIdByName("MiboHome"), {});
//   Plimora::LoadingUI::Instance()->FadeOut([] { /* transparent again */ });
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Plimora {

class LoadingUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Essentials/Blueprints/UI/Canvas/Loading_Canvas";
  static constexpr float kFadeSeconds = 1;

  LoadingUI() = default;
  // A copy gets its own, empty request queue and no running fades.
  LoadingUI(const LoadingUI& other);

  // The live canvas; made from the template (inactive, kept across scene loads) when there is none.
  static LoadingUI* Instance();
  // The template the app ships; Instance registers it when nothing else has.
  static void BuildTemplate(Engine::GameObject& root);
  // Index into the loading pictures for a scene name.
  static int GetLoadingSpriteFromSceneName(std::string_view sceneName);

  // Shows the picture of the build index's scene and raises the alpha from 0 over 1 s.
  void FadeIn(int sceneIdx, std::function<void()> OnFinishFadeIn);
  // After a running fade-in has ended, lowers the alpha over 1 s and hides the picture.
  void FadeOut(std::function<void()> OnFinishFadeOut);
  // The start-up picture at once, counting as faded in; the next FadeOut takes it down.
  void ShowIntroLoadingAni();
  void ShowNetworkLoading();
  void HideNetworkLoading();
  // Any thread; a show also activates the canvas at once so that its frame step runs (callers on the
  // main thread only, as every caller of this system is).
  void DeferShowHideNetworkLoading(bool show);
  // The current scene's picture for `duration` seconds (whole milliseconds).
  Engine::Task<> ShowTempLoadingImage(float duration);
  void ShowLoading(Engine::GameObject* obj);
  void HideLoading(Engine::GameObject* obj);
  void SetLoadingImg(int sceneIdx);

  bool NowLoading() const { return _nowLoading; }
  bool IsFaded() const { return _isFaded; }
  bool IsFadeStarted() const { return _isFadeStarted; }
  bool IsNetworkLoadingShown() const;

  void Awake() override;
  void Update() override;

 private:
  struct Deferred {
    std::mutex mutex;
    std::optional<bool> command;
  };

  Engine::Routine FadeInRoutine(std::function<void()> onFinish);
  Engine::Routine FadeOutRoutine();
  void RunFadeOutFinishes();
  void SetAlpha(float alpha);
  static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);

  Engine::Ref<Engine::CanvasGroup> _canvsGroup;
  Engine::Ref<Engine::GameObject> _sceneMoveLoading;
  Engine::Ref<Engine::GameObject> _networkLoading;
  Engine::Ref<Engine::Image> _tempLoading;
  Engine::Ref<Engine::GameObject> _introLoadingAni;
  std::vector<std::shared_ptr<Engine::Sprite>> _loadSprites;
  Engine::Ref<Engine::Image> _newLoadingImg;
  bool _isFadeStarted = false;
  bool _isFaded = false;
  Engine::Coroutine _fadeInCo;
  Engine::Coroutine _fadeOutCo;
  std::vector<std::function<void()>> _fadeOutFinishes;
  std::unique_ptr<Deferred> _deferredCommands = std::make_unique<Deferred>();
  bool _nowLoading = false;
};

}  // namespace Plimora
