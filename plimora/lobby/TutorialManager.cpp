/*
 * Runs the tutorial contents of the town and the home, one live at a time. A scene load or the end
 * of the town intro goes through StartProgressContent, which turns the scene's stored progress
 * into a template path for StartContent; that replaces the live content with a new, started
 * instance. Starting a content does not advance the progress, so SetProgress has to be called
 * before the next one can come up.
 */
#include "plimora/lobby/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {

// Registered exactly once, also when the object wakes again.
void TutorialManager::Awake() {
  Engine::SceneManager::sceneLoaded.Remove(_sceneLoadedHandle);
  _sceneLoadedHandle = Engine::SceneManager::sceneLoaded.Add(
      [self = Engine::Ref<TutorialManager>(this)](Engine::Scene, Engine::LoadSceneMode) {
        // The reference is checked in case the event fires after this service is destroyed.
        if (self) self->OnSceneLoaded();
      });
}

void TutorialManager::Start() {
  // A tutorial started in the town before the first frame has already set both entries to 0, and
  // the -1 below would undo that.
  if (_isTutorialStarted) return;
  SetProgress(std::string(kTownScene), -1);
  SetProgress(std::string(kHomeScene), -1);
}

void TutorialManager::OnDestroy() {
  Engine::SceneManager::sceneLoaded.Remove(_sceneLoadedHandle);
  _sceneLoadedHandle = 0;
}

std::optional<int> TutorialManager::Progress(std::string_view sceneName) const {
  const auto found = _tutorialProgress.find(sceneName);
  if (found == _tutorialProgress.end()) return std::nullopt;
  return found->second;
}

void TutorialManager::StartTutorial() {
  _isTutorialStarted = true;
  // Outside the town just the flag is set, and the stored progress is kept.
  if (Engine::SceneManager::GetActiveScene().name() != kTownScene) return;
  SetProgress(std::string(kTownScene), 0);
  SetProgress(std::string(kHomeScene), 0);
}

void TutorialManager::StartFirstTownTutorial() {
  _isFirstTownTutorialStarted = true;
  StartProgressContent(kTownScene, _townTutorials);
}

void TutorialManager::StartContent(std::string_view contentPath) {
  // Goes first, so a template that is missing or carries no content leaves none live.
  DestroyCurrentContent();
  Engine::GameObject* model = ResourceManager::Load<Engine::GameObject>(contentPath, ".blueprint");
  if (!model) return;  // the load logged what is missing
  Engine::GameObject* instance = Engine::Instantiate(model, Engine::Vector3::zero(), Engine::Quaternion::identity());
  TutorialContent* content = instance->GetComponent<TutorialContent>();
  if (!content) {
    Engine::Debug::LogError("[TutorialManager] no tutorial content on " + std::string(contentPath));
    Engine::Destroy(instance);
    return;
  }
  // Set before the start, so CurrentTutorialContent already returns the new content while its
  // StartContent runs.
  _currentTutorialContent = content;
  content->StartContent();
}

void TutorialManager::StartSceneTutorial() {
  const std::string scene = Engine::SceneManager::GetActiveScene().name();
  if (scene == kTownScene) StartProgressContent(kTownScene, _townTutorials);
  if (scene == kHomeScene) StartProgressContent(kHomeScene, _homeTutorials);
}

void TutorialManager::EndTutorial() {
  // Cleared first, so a scene load from here on starts no content.
  _isTutorialStarted = false;
  if (Client* client = Client::GetInstance(); client && client->Player()) {
    if (InteractionModule* module = client->Player()->interactionModule.get()) module->Play();
  }
  // The routine is started on this service, not on the content, so destroying the content next
  // does not end it.
  StartCoroutine(Network::NetworkManager::Instance()->FetchAccountDataRoutine());
  DestroyCurrentContent();
}

void TutorialManager::OnSceneLoaded() {
  if (_isTutorialStarted) StartSceneTutorial();
}

// A progress with no content (a tutorial flagged as running before the town set its progress)
// starts nothing, and the live content stays.
void TutorialManager::StartProgressContent(std::string_view sceneName, const ContentPaths& contents) {
  const std::optional<int> progress = Progress(sceneName);
  // Three contents allow progress 0 to 2: 1 in the town gives DwellprintTutorial, while -1 and 3
  // end in the warning.
  if (!progress || *progress < 0 || *progress >= static_cast<int>(contents.size())) {
    Engine::Debug::LogWarning("[TutorialManager] no tutorial content for progress " +
                              (progress ? std::to_string(*progress) : std::string("none")) + " of " +
                              std::string(sceneName));
    return;
  }
  StartContent(contents[static_cast<std::size_t>(*progress)]);
}

void TutorialManager::DestroyCurrentContent() {
  if (TutorialContent* content = _currentTutorialContent.get()) Engine::Destroy(content->gameObject());
  // Emptied here, so the content no longer counts as live even if its object lasts until the frame
  // ends.
  _currentTutorialContent = nullptr;
}

}  // namespace Plimora
