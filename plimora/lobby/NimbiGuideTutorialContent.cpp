/*
 * Runs the closing talk as one coroutine from Start, and both of its ends close the tutorial and
 * destroy this object.
 */
#include "plimora/lobby/NimbiGuideTutorialContent.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

void NimbiGuideTutorialContent::Start() {
  if (!missionInteraction) missionInteraction = GetComponent<MissionInteraction>();
  TalkTutorialNimbiGuide().Forget();
}

Engine::Task<> NimbiGuideTutorialContent::TalkTutorialNimbiGuide() {
  // The object can be destroyed during any await, so self is tested after each one before members
  // are touched.
  Engine::Ref<NimbiGuideTutorialContent> self(this);
  Engine::Task<> closing = DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "00013");
  co_await closing;
  if (!self) co_return;
  auto& network = Network::MiboNetworkManager::Instance();
  Engine::Task<bool> marked = network.SetUserTutorialComplete();
  const bool complete = co_await marked;
  if (!self) co_return;
  if (!complete) {
    Engine::Debug::LogWarning("사용자 튜토리얼 미션 실패!");
    TutorialManager::Instance()->EndTutorial();
    // EndTutorial may already have removed this object, hence another test before gameObject() is
    // called.
    if (self) Engine::Destroy(gameObject());
    co_return;
  }
  Engine::Debug::Log("사용자 튜토리얼 미션 성공!");
  // Brings the local user data in line with the backend's mark without fetching it again.
  network.GetUserData().SetUserTutorialCompleteYn(true);
  Engine::Task<> thanks = DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "00014");
  co_await thanks;
  if (!self) co_return;
  if (MissionInteraction* mission = missionInteraction.get()) mission->RequestMissionState();
  TutorialManager::Instance()->EndTutorial();
  if (self) Engine::Destroy(gameObject());
}

}  // namespace Plimora
