// TreeAnimatorHandler: a farm tree's animator: the idle state of a growth level ("<level>_Idle") and
// the six triggers. On the host's farm every idle state and every trigger but "Grow" is also sent to
// the guests, whose copies play them through the Locally forms, which send nothing. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

namespace Plimora {

class TreeAnimatorHandler : public Engine::Behaviour {
 public:
  static inline const std::int32_t GROW = Engine::Animator::StringToHash("Grow");
  static inline const std::int32_t RECOVERY = Engine::Animator::StringToHash("Recovery");
  static inline const std::int32_t WATER_SICK = Engine::Animator::StringToHash("Water_Sick");
  static inline const std::int32_t SYRINGE_SICK = Engine::Animator::StringToHash("Syringe_Sick");
  static inline const std::int32_t BUG_SICK = Engine::Animator::StringToHash("Bug_Sick");
  static inline const std::int32_t HARVEST = Engine::Animator::StringToHash("Harvest");
  // The grow trigger, which every client plays from its own growth and is never sent.
  static inline const std::int32_t kGrowParameter = GROW;

  TreeAnimatorHandler() = default;
  TreeAnimatorHandler(const TreeAnimatorHandler& other) = default;

  void Init(std::int32_t id, std::int32_t level);
  // Plays "<level>_Idle"; the host's farm also tells its guests.
  void PlayIdleAnimation(std::int32_t level, std::int32_t treeId);
  void PlayIdleAnimation(std::int32_t level) { PlayIdleAnimation(level, _treeId); }
  void PlayIdleAnimationLocally(std::int32_t level);
  // Sets the trigger; the host's farm also tells its guests, except the grow trigger. Elsewhere
  // "Recovery" also clears the three condition triggers.
  void SetAnimation(std::int32_t parameter, std::int32_t treeId);
  void SetAnimation(std::int32_t parameter) { SetAnimation(parameter, _treeId); }
  // A received trigger; "Recovery" also clears the three condition triggers.
  void SetAnimationLocally(std::int32_t parameter);
  // Fires "Grow"; the host's guests hear the new level's idle state instead.
  void PlayGrowAnimation(std::int32_t level);
  void PlayWitheredAnimation() { SetAnimation(WATER_SICK); }
  void PlaySickAnimation() { SetAnimation(SYRINGE_SICK); }
  void PlayDamagedAnimation() { SetAnimation(BUG_SICK); }
  void PlayRecoveryAnimation() { SetAnimation(RECOVERY); }
  void PlayHarvestAnimation() { SetAnimation(HARVEST); }

  std::int32_t TreeId() const { return _treeId; }
  std::int32_t LastIdleLevel() const { return _lastIdleLevel; }
  std::int32_t LastParameter() const { return _lastParameter; }
  int ParametersSet() const { return _parametersSet; }

 private:
  void Trigger(std::int32_t parameter);
  void ResetConditionTriggers();

  std::int32_t _treeId = -1;
  std::int32_t _lastIdleLevel = -1;
  std::int32_t _lastParameter = -1;
  int _parametersSet = 0;
};

}  // namespace Plimora
