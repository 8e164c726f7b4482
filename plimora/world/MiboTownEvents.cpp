/*
 * Runs one guide for the town's lifetime: a delay, a wait for closed dialogs, then a check that
 * decides whether the fairy talks. OnDestroy cancels the token that both waits share. The
 * exception this raises in them ends in RunGuide, because Start awaits nothing.
 */
#include "plimora/world/MiboTownEvents.h"

#include <string>

#include "engine/async/TaskErrors.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

Engine::Task<bool> MiboTownEvents::Can_GuideStudioMiboMIRT_Install() {
  // The local key is checked first, so a user who has been at the studio costs no request.
  if (Engine::PlayerPrefs::HasKey(kVisitedStudioKey)) co_return false;
  const auto switches = co_await Network::MiboNetworkManager::Instance().GetContentStatus();
  if (!switches) co_return false;
  const Network::ContentStatus* guide = switches->GetContentStatus(Seq_GuideStudioMiboMIRT_Install);
  co_return guide && guide->contentActivation();
}

Engine::Task<> MiboTownEvents::GuideStudioMiboMIRT_Install() {
  const Engine::CancellationToken token = _lifetime.Token();
  co_await Engine::Delay(kGuideDelaySeconds, token);
  co_await Engine::WaitUntil([] { return NPCDialogUI::Current() == nullptr; }, token);
  const bool invite = co_await Can_GuideStudioMiboMIRT_Install();
  // The check above takes no token, so a town destroyed while the reply was awaited is caught
  // here, before any talk begins.
  if (!invite || token.IsCancellationRequested()) co_return;
  co_await DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "03001", {}, {},
                                              [] { UI::PlimoraUIManager::Instance().RequestGetPopup(kGuidePopup); });
}

void MiboTownEvents::Start() { RunGuide().Forget(); }

void MiboTownEvents::OnDestroy() { _lifetime.Cancel(); }

Engine::Task<> MiboTownEvents::RunGuide() {
  try {
    co_await GuideStudioMiboMIRT_Install();
  } catch (const Engine::OperationCanceledException&) {
    // The town went before the guide's time.
  }
}

}  // namespace Plimora
