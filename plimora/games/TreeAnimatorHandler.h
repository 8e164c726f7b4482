// TreeAnimatorHandler: a farm tree's animator. So far the idle state of a growth level and the
// triggers, which the host's farm also sends to its guests; the farm's own animations come with the
// farm's work. The guests' replays use the Locally forms, which send nothing. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

class TreeAnimatorHandler : public Engine::Behaviour {
 public:
  // The grow trigger, which every client plays from its own growth and is never sent.
  static constexpr std::int32_t kGrowParameter = 1;

  TreeAnimatorHandler() = default;
  TreeAnimatorHandler(const TreeAnimatorHandler& other) = default;

  // Plays "<level>_Idle"; the host's farm also tells its guests.
  void PlayIdleAnimation(std::int32_t level, std::int32_t treeId);
  void PlayIdleAnimationLocally(std::int32_t level) {
    _lastIdleLevel = level;
    if (auto* animator = GetComponent<Engine::Animator>()) animator->Play(std::to_string(level) + "_Idle");
  }
  // Sets the trigger of the parameter; the host's farm also tells its guests, except the grow trigger.
  void SetAnimation(std::int32_t parameter, std::int32_t treeId);
  void SetAnimationLocally(std::int32_t parameter) {
    _lastParameter = parameter;
    ++_parametersSet;
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger(parameter);
  }

  std::int32_t LastIdleLevel() const { return _lastIdleLevel; }
  std::int32_t LastParameter() const { return _lastParameter; }
  int ParametersSet() const { return _parametersSet; }

 private:
  std::int32_t _lastIdleLevel = -1;
  std::int32_t _lastParameter = -1;
  int _parametersSet = 0;
};

inline void TreeAnimatorHandler::PlayIdleAnimation(std::int32_t level, std::int32_t treeId) {
  PlayIdleAnimationLocally(level);
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions || sessions->Mode() != SessionManager::SessionMode::Host) return;
  if (SessionGuestManager* guests = sessions->GuestManager())
    guests->OnPlayDefaultTreeAnimationGuestFarmRpc(treeId, level);
}

inline void TreeAnimatorHandler::SetAnimation(std::int32_t parameter, std::int32_t treeId) {
  SetAnimationLocally(parameter);
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions || sessions->Mode() != SessionManager::SessionMode::Host || parameter == kGrowParameter) return;
  if (SessionGuestManager* guests = sessions->GuestManager()) guests->OnUpdateGuestFarmAnimationRpc(treeId, parameter);
}

}  // namespace Plimora
