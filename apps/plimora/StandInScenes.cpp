/*
 * Supplies builder functions for two scenes and hands them to the scene manager by name. Each
 * builder makes a canvas holding a title label, then adds to the canvas root a behaviour that asks
 * the UI manager for the screen UI when it starts. The downtown builder also makes a separate root
 * object for the DownTown component.
 */
#include "apps/plimora/StandInScenes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/DownTown.h"

namespace Plimora::Headless {
namespace {

class StandInTown : public Engine::Behaviour {
 public:
  StandInTown() = default;
  StandInTown(const StandInTown& other) = default;

  void Start() override { UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true); }
};

// Returns the root's transform so that a builder can reach the game object and add its own
// behaviour.
Engine::Transform* TitledCanvas(const char* name, const char* title) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  root->AddComponent<Engine::RectTransform>();
  root->AddComponent<Engine::Canvas>();
  UI::UIBuild::MakeLabel("Title", root->transform(), title, {600, 100}, 48);
  return root->transform();
}

void BuildTown(Engine::Scene) {
  TitledCanvas("TownCanvas", StandInScenes::kTownSceneName)->gameObject()->AddComponent<StandInTown>();
}

// The downtown's own root (music, intro, usage report) under a titled stand-in of its grounds.
void BuildDownTown(Engine::Scene) {
  Engine::GameObject::Create(StandInScenes::kDownTownSceneName)->AddComponent<DownTown>();
  TitledCanvas("DownTownCanvas", StandInScenes::kDownTownSceneName)->gameObject()->AddComponent<StandInTown>();
}

}  // namespace

// Stores the builders as function pointers under the names that StandInScenes.h declares.
void StandInScenes::Register() {
  Engine::SceneManager::Register(kTownSceneName, &BuildTown);
  Engine::SceneManager::Register(kDownTownSceneName, &BuildDownTown);
}

}  // namespace Plimora::Headless
