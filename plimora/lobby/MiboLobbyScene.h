// MiboLobbyScene: builds the lobby scene "MiboLobby": the sign background with the hidden server
// switch, the lobby background, the panel canvas with the download gate, the sign panel, the lobby
// panel and the terms re-consent panel, and the lobby manager that drives them. The app registers
// it once at start; the templates of the sign-in, sign-up and terms screens must be registered
// first (LobbyBlueprints, TermsUIBase). Main thread only.
//
//   Engine::SceneManager::Register(MiboLobbyScene::kSceneName, &MiboLobbyScene::BuildScene);
#pragma once

#include "engine/core/Scene.h"

namespace Plimora {

class MiboLobbyScene {
 public:
  static constexpr const char* kSceneName = "MiboLobby";
  static constexpr const char* kPanelCanvas = "LobbyPanelCanvas";

  static void Register();
  static void BuildScene(Engine::Scene scene);
};

}  // namespace Plimora
