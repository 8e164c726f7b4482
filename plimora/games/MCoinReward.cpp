/*
 * Announces a mission's coin reward: Give makes a popup from its template, fills in the text and
 * listens for its end, which DestroyPopup records in a flag.
 */
#include "plimora/games/MCoinReward.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Log.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/TextFormat.h"
#include "plimora/games/MCoinRewardPopup.h"
#include "plimora/games/Mission.h"
#include "plimora/games/MissionSystem.h"

namespace Plimora {

void MCoinReward::Give(Mission& mission) {
  if (!_allowMultipleRewards) {
    MissionSystem* system = MissionSystem::Instance();
    if (system && system->ContainsInUserCompletedMissions(mission)) return;
  }
  const auto* blueprint = Engine::Resources::Load<Engine::GameObject>(kPopupPath);
  if (!blueprint) {
    Engine::Debug::LogWarning(std::string("[MCoinReward] no template ") + kPopupPath);
    return;
  }
  // Cleared only once the template is found, so a Give that stops earlier leaves the flag as it
  // was.
  destroyPopup = false;
  Engine::GameObject* made = Engine::Instantiate(blueprint, Engine::Vector3{}, Engine::Quaternion::identity());
  auto* popup = made ? made->GetComponent<MCoinRewardPopup>() : nullptr;
  if (!popup) return;
  popup->Init(TextFormat::Format(StringDefine::MISSION_MCOIN_REWARD_FORMAT, {mission.MissionName(), _mcoinToAdd}),
              _warning);
  // Shared by every copy of the mission, and kept by it.
  popup->destoryEvent.Add([reward = weak_from_this()] {
    // The weak reference keeps the event from holding the reward alive; once the reward is gone
    // the call does nothing.
    if (auto held = reward.lock()) static_cast<MCoinReward&>(*held).DestroyPopup();
  });
}

}  // namespace Plimora
