// GuideUI: a hint bubble placed in another feature's template that fades in, holds for 3 s and fades
// out. By itself it shows on its first frame, once per key in a run of the application; a feature may
// show it again at any time. NewGuideUI shares its fade. Owned by its GameObject; main thread only.
//
//   guide->_guideKey = "KICK_BUTTON";      // on the template
//   if (!GuideUI::HasGuideKey("KICK_BUTTON")) guide->ShowGuide();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace Plimora {

class GuideUI : public Engine::Behaviour {
 public:
  static constexpr float GUIDE_PERIOD_SEC = 3.0f;

  // Set on the template; a guide without its own canvas group gets one when it wakes.
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  std::string _guideKey;
  // Keeps the start-time show back while a tutorial runs.
  bool _tutorialdontStartShow = false;
  bool _isStartShow = true;

  GuideUI() = default;
  GuideUI(const GuideUI& other) = default;

  // Keys of the guides shown at start in this run, shared by all guides; never saved.
  static std::vector<std::string>& ViewedGuide();
  static bool HasGuideKey(const std::string& targetGuideKey);

  const std::string& Guidekey() const { return _guideKey; }
  // Shows now, whatever was shown before.
  void ShowGuide();
  void StopFade();
  bool IsFading() const { return static_cast<bool>(_fadeinoutRoutine); }

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  // Both guides' fade: up to full by the frame's duration, the hold, down to none, then onFaded.
  static Engine::Routine FadeInOut(Engine::Ref<Engine::CanvasGroup> group, std::function<void()> onFaded);
  // The owner's canvas group (made when the template has none), hidden and letting touches through.
  static void PrepareCanvasGroup(Engine::Behaviour& owner, Engine::Ref<Engine::CanvasGroup>& group);

 private:
  Engine::Coroutine _fadeinoutRoutine;
};

}  // namespace Plimora
