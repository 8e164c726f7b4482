// TutorialManager: the first-visit tutorial service. So far only whether a tutorial runs, which the
// home button group reads, the skip flag and the start marks the town intro sets; the tutorial
// contents and their progress come with the onboarding's own work. One per process (ISingleton);
// main thread only.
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
  void SetTutorialStarted(bool state) { _isTutorialStarted = state; }
  // Set by the lobby's start button when the start place is not the own town; the town intro then
  // starts no tutorial.
  bool IsSkipTutorial() const { return _isSkipTutorial; }
  void SetSkipTutorial(bool skip) { _isSkipTutorial = skip; }
  // Only marks the town tutorial as begun; its content comes with the onboarding's own work.
  void StartFirstTownTutorial() { _isFirstTownTutorialStarted = true; }
  bool IsFirstTownTutorialStarted() const { return _isFirstTownTutorialStarted; }

 private:
  bool _isTutorialStarted = false;
  bool _isSkipTutorial = false;
  bool _isFirstTownTutorialStarted = false;
};

}  // namespace Plimora
