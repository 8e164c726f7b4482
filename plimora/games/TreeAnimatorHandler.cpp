/*
 * Plays a farm tree's animations on this client and, while it hosts guests, forwards them by tree
 * id. Public calls act on the local animator first and then look up the guest manager, which is
 * null unless this client is the host. The Locally forms skip the forwarding.
 */
#include "plimora/games/TreeAnimatorHandler.h"

#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

// The guest manager while this client hosts guests in its town; none otherwise.
SessionGuestManager* HostedGuests() {
  SessionManager* sessions = SessionManager::GetInstance();
  return sessions && sessions->Mode() == SessionManager::SessionMode::Host ? sessions->GuestManager() : nullptr;
}

}  // namespace

void TreeAnimatorHandler::Init(std::int32_t id, std::int32_t level) {
  // Stored first, because the one-argument PlayIdleAnimation sends this id to the guests.
  _treeId = id;
  PlayIdleAnimation(level);
}

void TreeAnimatorHandler::PlayIdleAnimationLocally(std::int32_t level) {
  _lastIdleLevel = level;
  if (auto* animator = GetComponent<Engine::Animator>()) animator->Play(std::to_string(level) + "_Idle");
}

void TreeAnimatorHandler::PlayIdleAnimation(std::int32_t level, std::int32_t treeId) {
  PlayIdleAnimationLocally(level);
  if (SessionGuestManager* guests = HostedGuests()) guests->OnPlayDefaultTreeAnimationGuestFarmRpc(treeId, level);
}

void TreeAnimatorHandler::Trigger(std::int32_t parameter) {
  // Recorded even when the object has no animator, so the last trigger and the count reflect
  // requests, not playback.
  _lastParameter = parameter;
  ++_parametersSet;
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger(parameter);
}

void TreeAnimatorHandler::SetAnimation(std::int32_t parameter, std::int32_t treeId) {
  Trigger(parameter);
  if (SessionGuestManager* guests = HostedGuests()) {
    if (parameter != GROW) guests->OnUpdateGuestFarmAnimationRpc(treeId, parameter);
  } else if (parameter == RECOVERY) {
    ResetConditionTriggers();
  }
}

void TreeAnimatorHandler::SetAnimationLocally(std::int32_t parameter) {
  Trigger(parameter);
  if (parameter == RECOVERY) ResetConditionTriggers();
}

void TreeAnimatorHandler::ResetConditionTriggers() {
  // A trigger stays set until a transition uses it, so a leftover sickness could otherwise play
  // after the recovery.
  if (auto* animator = GetComponent<Engine::Animator>())
    for (std::int32_t condition : {WATER_SICK, SYRINGE_SICK, BUG_SICK}) animator->ResetTrigger(condition);
}

void TreeAnimatorHandler::PlayGrowAnimation(std::int32_t level) {
  Trigger(GROW);
  // Guests are sent the idle state of the new level; _lastIdleLevel is not changed here.
  if (SessionGuestManager* guests = HostedGuests()) guests->OnPlayDefaultTreeAnimationGuestFarmRpc(_treeId, level);
}

}  // namespace Plimora
