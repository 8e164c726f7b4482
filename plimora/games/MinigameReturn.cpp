/*
 * Chooses between the park and the town by the scene the minigame was entered from, sets the pose
 * to spawn at and then connects to the session there. Any entry scene other than the park leads to
 * the town.
 */
#include "plimora/games/MinigameReturn.h"

#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Utility.h"
#include "plimora/editing/HomeKind.h"
#include "plimora/games/MinigameLobbyUI.h"
#include "plimora/session/SessionHelper.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void MinigameReturn::ToEntryScene() {
  if (SessionManager::Instance()->MinigameEnterSceneName() == MinigameLobbyUI::kParkEntry)
    ToPark();
  else
    ToTown();
}

void MinigameReturn::ToPark() {
  // The pose is set before connecting, so that it is in place when the scene change needs it.
  SceneChangeManager::Instance()->SetSpawnSetting({-57, -1, -92}, Engine::Quaternion::Euler(0, -50, 0));
  SessionManager::Instance()->ConnectToSession(Utility::GetSceneBuildIdByName(MinigameLobbyUI::kParkEntry),
                                               SessionManager::SessionMode::MultiSession, MinigameLobbyUI::kParkSession,
                                               true, HomeKind::Cnt, true, "");
  // Without a campus canvas the music is skipped.
  if (ZurIduzCanvas* campus = ZurIduzCanvas::Instance()) campus->OnPlayBGM(kParkMusicDelay);
}

void MinigameReturn::ToTown() {
  SceneChangeManager::Instance()->ApplyNamedSpawnSetting(MinigameLobbyUI::kReturnToTown, true);
  SessionHelper::ConnectToPrevSession(true, nullptr);
}

}  // namespace Plimora
