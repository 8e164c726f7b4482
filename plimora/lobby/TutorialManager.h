// TutorialManager: the first-visit tutorial service. It knows whether a tutorial runs, which content
// comes next in the town and in the home (progress in memory only), and which content object is
// live; while a tutorial runs, every town or home load starts that scene's content from its
// template. Features read IsRunning to hold back their own behaviour meanwhile. One per process
// (ISingleton); main thread only.
//
//   TutorialManager::Instance()->StartTutorial();            // in the town: both scenes at 0
//   TutorialManager::Instance()->SetProgress("MiboTown", 1);
//   TutorialManager::Instance()->StartSceneTutorial();
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/core/ISingleton.h"
#include "plimora/lobby/TutorialContent.h"

namespace Plimora {

class TutorialManager : public ISingleton<TutorialManager> {
 public:
  static constexpr std::string_view kTownScene = "MiboTown";
  static constexpr std::string_view kHomeScene = "MiboHome";
  using ContentPaths = std::array<std::string_view, 3>;
  // The contents in the order they run, by progress.
  static constexpr ContentPaths _townTutorials = {"Blueprints/Tutorial/CharacterTutorial",
                                                  "Blueprints/Tutorial/DwellprintTutorial",
                                                  "Blueprints/Tutorial/NimbiGuideTutorial"};
  static constexpr ContentPaths _homeTutorials = {"Blueprints/Tutorial/FurnitureEditTutorial",
                                                  "Blueprints/Tutorial/AvatarEditTutorial",
                                                  "Blueprints/Tutorial/GoTownTutorial"};

  TutorialManager() = default;
  // A copy keeps the state, not the live content nor the original's scene hook.
  TutorialManager(const TutorialManager& other)
      : ISingleton<TutorialManager>(other),
        _tutorialProgress(other._tutorialProgress),
        _isTutorialStarted(other._isTutorialStarted),
        _isSkipTutorial(other._isSkipTutorial),
        _isFirstTownTutorialStarted(other._isFirstTownTutorialStarted) {}

  // True when the live service runs a tutorial; false when there is none.
  static bool IsRunning() {
    const TutorialManager* live = GetInstance();
    return live && live->IsTutorialStarted();
  }

  bool IsTutorialStarted() const { return _isTutorialStarted; }
  // Runs the tutorial; in the town both scenes start over at their first content.
  void StartTutorial();
  void SetTutorialStarted(bool state) { _isTutorialStarted = state; }
  // Set by the lobby's start button when the start place is not the own town; the town intro then
  // starts no tutorial.
  bool IsSkipTutorial() const { return _isSkipTutorial; }
  void SetSkipTutorial(bool skip) { _isSkipTutorial = skip; }
  // The town content of the town's progress, when the town intro ends.
  void StartFirstTownTutorial();
  // Whether the town intro has asked for the first town content of this service.
  bool IsFirstTownTutorialStarted() const { return _isFirstTownTutorialStarted; }

  // Creates the entry when missing; -1 is not started, 0 to 2 the content to run next.
  void SetProgress(const std::string& sceneName, int progress) { _tutorialProgress[sceneName] = progress; }
  // None before the first frame set the entries.
  std::optional<int> Progress(std::string_view sceneName) const;
  // Destroys the live content and makes the one of that template the live one, started.
  void StartContent(std::string_view contentPath);
  // The content of the active scene's progress; nothing outside the town and the home.
  void StartSceneTutorial();
  void EndTutorial();
  TutorialContent* CurrentTutorialContent() const { return _currentTutorialContent.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded();
  void StartProgressContent(std::string_view sceneName, const ContentPaths& contents);
  void DestroyCurrentContent();

  std::map<std::string, int, std::less<>> _tutorialProgress;
  bool _isTutorialStarted = false;
  bool _isSkipTutorial = false;
  bool _isFirstTownTutorialStarted = false;
  Engine::Ref<TutorialContent> _currentTutorialContent;
  Engine::EventHandle _sceneLoadedHandle = 0;
};

}  // namespace Plimora
