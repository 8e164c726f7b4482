#include "apps/plimora/ScreenSettle.h"

#include "engine/core/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "plimora/core/Intro.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SceneChangeManager.h"

namespace Plimora::Headless {

bool ScreenSettle::Step() {
  std::map<std::int32_t, float> now;
  for (const Engine::CanvasGroup* group : Engine::FindObjectsOfType<Engine::CanvasGroup>())
    if (group->isActiveAndEnabled()) now.emplace(group->GetInstanceID(), group->alpha());
  const SceneChangeManager* scenes = SceneChangeManager::GetInstance();
  // The town's first-entry intro holds a still cover over the town until it zooms onto the player.
  // A session's scene comes in under the loading cover, which stays until the session has joined.
  const LoadingUI* loading = Engine::FindObjectOfType<LoadingUI>();
  const bool covered = Engine::FindObjectOfType<Intro>() != nullptr || (loading && loading->NowLoading());
  const bool still = now == alphas_ && !(scenes && scenes->IsChangingScene()) && !covered;
  still_ = still ? still_ + 1 : 0;
  alphas_ = std::move(now);
  return settled();
}

}  // namespace Plimora::Headless
