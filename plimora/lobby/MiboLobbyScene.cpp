#include "plimora/lobby/MiboLobbyScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/ChangeServerUIShower.h"
#include "plimora/lobby/LobbyBackground.h"
#include "plimora/lobby/LobbyPanelBlueprints.h"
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
  // A sky over a lawn, so that the first screen is a place and not a wall of one colour.
  UI::UIBuild::Fill(*UI::UIBuild::StretchChild("Background", root->transform())->gameObject(),
                    Engine::Color(0.78f, 0.9f, 1, 1));
  Engine::RectTransform* lawn = UI::UIBuild::Child("Lawn", root->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 0.42f});
  UI::UIBuild::Fill(*lawn->gameObject(), Engine::Color(0.6f, 0.8f, 0.48f, 1));
  Engine::Text* title = UI::UIBuild::MakeLabel("Title", root->transform(), "Wendle", {600, 140}, 72);
  UI::UIBuild::Place(*title->gameObject(), {600, 140}, {0, 200});
  // The title takes the taps of the hidden server switch.
  title->gameObject()->AddComponent<ChangeServerUIShower>();
  return root;
}

// The template's own canvas, hidden until the lobby panel shows; a missing template leaves the lobby
// without its stage (logged), never without its panels.
LobbyBackground* MakeLobbyBackground() {
  LobbyBackground* background = LobbyPanelBlueprints::MakeLobbyBackground();
  if (!background) {
    Engine::Debug::LogError(std::string("[MiboLobbyScene] no template ") + LobbyPanelBlueprints::kLobbyBackground);
    return nullptr;
  }
  background->gameObject()->SetActive(false);
  return background;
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
  LobbyBackground* lobbyBackground = MakeLobbyBackground();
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
  if (lobbyBackground) {
    lobby->_lobbyBackgroundCanvas = lobbyBackground->gameObject();
    lobby->_previewPetRoot = lobbyBackground->LobbyPetPreviewAnchor();
    lobby->_previewDecoPetRoot = lobbyBackground->DecoratePetPreviewAnchor();
  }
  controller->SetActive(true);
}

}  // namespace Plimora
