// LoadingUI: the persistent loading canvas; for now only its network-activity indicator, whose show
// and hide requests may come from any thread and are applied by the canvas's next frame step (the
// last request before the frame wins). One canvas for the whole run, made on first use and kept
// across scene loads; owned by the engine's object table. Main thread, except
// DeferShowHideNetworkLoading.
#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class LoadingUI : public Engine::Behaviour {
 public:
  LoadingUI() = default;
  // A copy gets its own, empty request queue.
  LoadingUI(const LoadingUI& other);

  // The live canvas; made (inactive, kept across scene loads) when there is none.
  static LoadingUI* Instance();

  void ShowNetworkLoading();
  void HideNetworkLoading();
  // Any thread; a show also activates the canvas at once so that its frame step runs (callers on the
  // main thread only, as every caller of this system is).
  void DeferShowHideNetworkLoading(bool show);

  bool NowLoading() const { return _nowLoading; }
  bool IsNetworkLoadingShown() const;

  void Awake() override;
  void Update() override;

 private:
  struct Deferred {
    std::mutex mutex;
    std::optional<bool> command;
  };

  void ShowLoading(Engine::GameObject* object);
  void HideLoading(Engine::GameObject* object);

  Engine::Ref<Engine::GameObject> _networkLoading;
  std::unique_ptr<Deferred> _deferredCommands = std::make_unique<Deferred>();
  bool _nowLoading = false;
};

}  // namespace Plimora
