#include "plimora/lobby/MiboLobbyScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/ChangeServerUIShower.h"
#include "plimora/lobby/LobbyUI.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/lobby/RepermissionPanelUI.h"
#include "plimora/lobby/SignUI.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

constexpr int kBackgroundSortingOrder = -10;

Engine::GameObject* MakeCanvas(const char* name, int sortingOrder) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  root->AddComponent<Engine::RectTransform>();
  root->AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
  return root;
}

Engine::GameObject* SignBackground() {
  Engine::GameObject* root = MakeCanvas("SignBackgroundCanvas", kBackgroundSortingOrder);
  UI::UIBuild::Fill(*UI::UIBuild::StretchChild("Background", root->transform())->gameObject(),
                    Engine::Color(0.78f, 0.9f, 1, 1));
  Engine::Text* title = UI::UIBuild::MakeLabel("Title", root->transform(), "Wendle", {600, 140}, 72);
  UI::UIBuild::Place(*title->gameObject(), {600, 140}, {0, 200});
  // The title takes the taps of the hidden server switch.
  title->gameObject()->AddComponent<ChangeServerUIShower>();
  return root;
}

Engine::GameObject* LobbyBackground() {
  Engine::GameObject* root = MakeCanvas("LobbyBackgroundCanvas", kBackgroundSortingOrder);
  UI::UIBuild::Fill(*UI::UIBuild::StretchChild("Background", root->transform())->gameObject(),
                    Engine::Color(0.98f, 0.93f, 0.8f, 1));
  root->SetActive(false);
  return root;
}

template <class Build>
void Panel(const char* name, Engine::Transform* canvas, Build build) {
  Engine::GameObject* root = Engine::GameObject::Create(name, canvas);
  build(*root);
  root->SetActive(false);
}

}  // namespace

void MiboLobbyScene::Register() { Engine::SceneManager::Register(kSceneName, &BuildScene); }

void MiboLobbyScene::BuildScene(Engine::Scene) {
  Engine::GameObject* signBackground = SignBackground();
  Engine::GameObject* lobbyBackground = LobbyBackground();
  // The panels wake inactive; the canvas's manager finds them and the lobby manager opens them.
  Engine::GameObject* canvas = MakeCanvas(kPanelCanvas, 0);
  canvas->SetActive(false);
  Panel("AssetDownloadUI", canvas->transform(), &AssetDownloadUI::BuildInto);
  Panel("SignUI", canvas->transform(), &SignUI::BuildInto);
  Panel("LobbyUI", canvas->transform(), &LobbyUI::BuildInto);
  Panel(RepermissionPanelUI::kName, canvas->transform(), &RepermissionPanelUI::BuildInto);
  canvas->AddComponent<UI::PlimoraUIPanelManager>();
  canvas->SetActive(true);

  Engine::GameObject* controller = Engine::GameObject::Create("MiboLobbyManager");
  controller->SetActive(false);
  auto* lobby = controller->AddComponent<MiboLobbyManager>();
  lobby->_signBackgroundCanvas = signBackground;
  lobby->_lobbyBackgroundCanvas = lobbyBackground;
  lobby->_previewPetRoot = lobbyBackground->transform();
  lobby->_previewDecoPetRoot = lobbyBackground->transform();
  controller->SetActive(true);
}

}  // namespace Plimora
