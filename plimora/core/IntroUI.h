// IntroUI: the canvas of the town intro: an opaque cover that stays 2 s, fades out over about 1 s
// and, 1 s later, raises OnfadeOutEvent, at which the intro zooms down onto the player. On a first
// single-player visit it also starts the tutorial. Owned by its GameObject under the intro; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace Plimora {

class IntroUI : public Engine::Behaviour {
 public:
  static constexpr double kCoverSeconds = 2;
  static constexpr double kAfterFadeSeconds = 1;

  // Set on the template.
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  Engine::Event<> OnfadeOutEvent;

  IntroUI() = default;
  // A copy starts with no listeners.
  IntroUI(const IntroUI& other) : Behaviour(other), _canvasGroup(other._canvasGroup) {}

  // The argument is not used.
  void StartIntro(bool uploadData);
  void StartFadeOut();
  // Hides the main canvas and the own house, and marks the tutorial as started.
  void StartTutorial();
  // The cover fully opaque.
  void PrepareIntro();

 private:
  static bool ShouldStartTutorial();
  Engine::Routine FadeOutRoutine();
};

}  // namespace Plimora
