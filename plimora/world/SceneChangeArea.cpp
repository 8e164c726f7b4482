/*
 * Sends the player from a trigger area to another scene, a town or one of several homes. Each
 * route hands over a spawn setting or home kind where it needs one and then travels, either by a
 * plain scene load or through the session manager, depending on the session's state. The main
 * entries refuse to start while a loading fade runs, so a second trigger cannot begin another
 * move.
 */
#include "plimora/world/SceneChangeArea.h"

#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/world/MiboTown.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;

SceneChangeManager* Scenes() { return SceneChangeManager::Instance(); }
SessionManager* Sessions() { return SessionManager::Instance(); }

void LoadHome(HomeKind kind) { Scenes()->MoveToHomeScene(kind, true, false, {}); }

void ShowCommonPopup(const std::string& content) {
  using namespace UI;
  if (PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(content))
    popup->Show();
}

}  // namespace

bool SceneChangeArea::IsFading() { return LoadingUI::Instance()->IsFadeStarted(); }

void SceneChangeArea::Reserve() const {
  if (_sceneChangedSpawnPos) Scenes()->ReserveSpawn(*_sceneChangedSpawnPos);
}

// The fixed spawn wins over the dynamic one, and with neither set the current setting stays.
// Reserve looks at the fixed one only.
void SceneChangeArea::PrepareToTriggerEnterEventInvoke() {
  const SpawnSetting* spawn = _sceneChangedSpawnPos ? _sceneChangedSpawnPos.get() : _dynamicChangedSpawn.get();
  if (spawn) Scenes()->SetSpawnSetting(*spawn);
}

// Another scene loads directly; the town is reached through the session, or by cleaning the
// session up first in Single mode. OnMoveScene fires after each route, but not when a fade stops
// the call.
void SceneChangeArea::MoveToScene(const std::string& name) {
  if (IsFading()) return;
  if (name != MiboTown::kSceneName) {
    Scenes()->StartLoadScene(name, true, false, {});
  } else if (Sessions()->Mode() != Mode::Single) {
    MoveToUserTown();
  } else {
    ChangeSceneHelper::CleanupSessionAndChangeScene(MiboTown::kSceneName);
  }
  OnMoveScene.Invoke();
}

void SceneChangeArea::MoveToUserTown() {
  // The home kind is set before the session starts to travel, as in the other session moves below.
  Scenes()->SetHomeKind(HomeKind::Cnt);
  Sessions()->GoToUserTown(Sessions()->HostUserSeqNo(), nullptr);
}

void SceneChangeArea::OnSingleHomeTriggerEnter() {
  if (IsFading()) return;
  if (!HomeJsonManager::IsExistTwinHomeJson()) {
    ShowCommonPopup(kNoTwinHome);
    return;
  }
  // A guest skips the download of their own twin home and moves at once.
  if (Sessions()->Mode() == Mode::Guest) {
    MoveToSingleHome();
    return;
  }
  // The answer can come after this area is gone, so both callbacks test the Ref first.
  Engine::Ref<SceneChangeArea> self(this);
  Network::NetworkManager::Instance()->DownloadSelfTwinHome(
      [self] {
        if (self) self->MoveToSingleHome();
      },
      [self] {
        if (self) self->OnFailedDownloadTwinHome();
      });
}

void SceneChangeArea::MoveToSingleHome() {
  // Asked again because another move may have begun its fade while the download ran.
  if (IsFading()) return;
  // Needed for the plain load below; MoveToUserTwinHome makes its own reservation.
  Reserve();
  if (Sessions()->Mode() != Mode::Single) {
    MoveToUserTwinHome();
  } else {
    LoadHome(HomeKind::SingleHome);
  }
}

void SceneChangeArea::MoveToUserTwinHome() {
  Reserve();
  Scenes()->SetHomeKind(HomeKind::SingleHome);
  Sessions()->GotoUserHome();
}

void SceneChangeArea::MoveToFamilyHome() {
  if (IsFading()) return;
  Reserve();
  // With a network session running the family home is a plain load; otherwise the family room is
  // joined asynchronously, and the result is not awaited here.
  if (Sessions()->IsNetworkRunning()) {
    LoadHome(HomeKind::FamilyHome);
  } else {
    Sessions()->GoToFamilyRoomAsync().Forget();
  }
}

void SceneChangeArea::MoveToDreamHome() {
  if (IsFading()) return;
  Reserve();
  LoadHome(HomeKind::DreamHome);
}

void SceneChangeArea::MoveToUserDreamHome() {
  Reserve();
  Scenes()->SetHomeKind(HomeKind::DreamHome);
  Sessions()->GotoUserGround();
}

void SceneChangeArea::MoveToUserFamilyHome() {
  Reserve();
  Scenes()->SetHomeKind(HomeKind::FamilyHome);
  Sessions()->GotoUserFamilyHome();
}

void SceneChangeArea::OnFailedDownloadTwinHome() { ShowCommonPopup(kTwinHomeDownloadFailed); }

}  // namespace Plimora
