#include "apps/plimora/StandInScenes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "plimora/core/IntroScene.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::Headless {
namespace {

class StandInLobby : public Engine::Behaviour {
 public:
  StandInLobby() = default;
  StandInLobby(const StandInLobby& other) = default;

  Engine::Ref<Engine::Button> enterTown;

  void Start() override {
    ResourceManager* resources = ResourceManager::Instance();
    resources->StartCoroutine(resources->LoadAssetBundles());
  }
  // The town needs the downloaded templates.
  void Update() override {
    if (enterTown) enterTown->SetInteractable(ResourceManager::Instance()->HasAllBundles());
  }
};

class StandInTown : public Engine::Behaviour {
 public:
  StandInTown() = default;
  StandInTown(const StandInTown& other) = default;

  void Start() override { UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true); }
};

Engine::Transform* TitledCanvas(const char* name, const char* title) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  root->AddComponent<Engine::RectTransform>();
  root->AddComponent<Engine::Canvas>();
  UI::UIBuild::MakeLabel("Title", root->transform(), title, {600, 100}, 48);
  return root->transform();
}

void BuildLobby(Engine::Scene) {
  Engine::Transform* canvas = TitledCanvas(StandInScenes::kLobbyCanvas, IntroScene::kLobbySceneName);
  Engine::Button* enter = UI::UIBuild::MakeButton(StandInScenes::kEnterTownButton, canvas, "타운으로", {300, 100}, {0, -200});
  enter->onClick.AddListener([] {
    SceneChangeManager::Instance()->StartLoadScene(StandInScenes::kTownSceneName, true, false, {});
  });
  canvas->gameObject()->AddComponent<StandInLobby>()->enterTown = enter;
}

void BuildTown(Engine::Scene) {
  TitledCanvas("TownCanvas", StandInScenes::kTownSceneName)->gameObject()->AddComponent<StandInTown>();
}

}  // namespace

void StandInScenes::Register() {
  Engine::SceneManager::Register(IntroScene::kLobbySceneName, &BuildLobby);
  Engine::SceneManager::Register(kTownSceneName, &BuildTown);
}

}  // namespace Plimora::Headless
