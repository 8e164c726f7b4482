#include "plimora/lobby/LobbyUI.h"

#include "plimora/core/SceneChangeManager.h"
#include "plimora/lobby/LobbyUIBuild.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

Engine::Task<> LobbyUI::Process() {
  taskCompletionSource.emplace();
  return taskCompletionSource->GetTask();
}

void LobbyUI::LateUpdate() {
  const MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
  if (_playButton) _playButton->SetInteractable(lobby && lobby->IsDownloadCompleted());
}

void LobbyUI::OnContentStartButtonClicked() {
  const MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
  if (!lobby || !lobby->IsDownloadCompleted()) return;
  SceneChangeManager::Instance()->StartLoadScene(kStartScene, true, false, {});
  if (taskCompletionSource) taskCompletionSource->TrySetResult();
}

void LobbyUI::BuildInto(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  auto* lobby = root.AddComponent<LobbyUI>();
  lobby->_playButton = LobbyUIBuild::Button("PlayButton", root.transform(), "시작하기", {600, -400}, {400, 120});
  LobbyUIBuild::Bind(lobby->_playButton.get(), lobby, [](LobbyUI& l) { l.OnContentStartButtonClicked(); });
}

}  // namespace Plimora
