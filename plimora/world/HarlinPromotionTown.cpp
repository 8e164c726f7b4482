/*
 * Activates the client and claims the shared instance on waking, then settles tutorial and intro
 * in Start, once the play mode allows it.
 */
#include "plimora/world/HarlinPromotionTown.h"

#include "plimora/core/Client.h"
#include "plimora/core/Intro.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/lobby/TutorialManager.h"

namespace Plimora {

void HarlinPromotionTown::Awake() {
  Client::Instance()->Activation();
  if (!_instance) _instance = this;
}

void HarlinPromotionTown::Start() {
  if (RoadEducationTown::PlayMode() != RoadEducationTown::PlayModeType::None) return;
  TutorialManager::Instance()->SetSkipTutorial(true);
  if (!SceneChangeManager::Instance()->IsStartPlimora()) Intro::Play();
}

void HarlinPromotionTown::OnDestroy() {
  // A second root never held the claim, so its end must not clear the first one's.
  if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Plimora
