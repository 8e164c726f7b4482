// TutorialManager: the first-visit tutorial service. So far only whether a tutorial runs, which the
// home button group reads; the tutorial contents and their progress come with the onboarding's own
// work. One per process (ISingleton); main thread only.
#pragma once

#include "plimora/core/ISingleton.h"

namespace Plimora {

class TutorialManager : public ISingleton<TutorialManager> {
 public:
  TutorialManager() = default;
  TutorialManager(const TutorialManager& other) = default;

  // True when the live service runs a tutorial; false when there is none.
  static bool IsRunning() {
    const TutorialManager* live = GetInstance();
    return live && live->IsTutorialStarted();
  }

  bool IsTutorialStarted() const { return _isTutorialStarted; }
  void StartTutorial() { _isTutorialStarted = true; }

 private:
  bool _isTutorialStarted = false;
};

}  // namespace Plimora
