// MissionScrollItem: one row of the mission panel: the mission's name, its reward (coins or an item,
// each with its icon), a state badge in its state's colour and the guide button. A mission the user
// starts shows its state's badge; its Todo badge opens the NPC's challenge question ("도전 시작",
// "다음에"), whose confirm starts it. Any other mission shows only its Done badge, and the guide button
// while it is not done. Owned by its GameObject under MissionContentsUI's container; main thread.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MissionRecords.h"
#include "plimora/games/MissionState.h"

namespace Plimora {

class MissionScrollItem : public Engine::Behaviour {
 public:
  static constexpr const char* kPetNPC = "PetNPC";
  static constexpr const char* kNimbiNPC = "NimbiNPC";
  static constexpr const char* kStartText = "도전 시작";
  static constexpr const char* kLaterText = "다음에";

  // Set on the template: per state in the order Done, Doing, Todo.
  std::array<Engine::Color, 3> colors{};
  Engine::Ref<Engine::Text> titleText;
  std::array<Engine::Ref<Engine::GameObject>, 2> rewardObject;  // coin icon, item icon
  Engine::Ref<Engine::Text> subText;
  std::array<Engine::Ref<Engine::GameObject>, 3> stateObject;  // Done, Doing, Todo (which starts it)
  Engine::Ref<Engine::Button> infoButton;
  Engine::Ref<Engine::Image> backgroundImage;

  MissionScrollItem() = default;
  MissionScrollItem(const MissionScrollItem& other);

  void Create(Network::UserMission item);
  void EnableRewardImage(Network::RewardTypeCode state);
  void EnableItem(MissionState status);
  void ShowNPCDialogInfo();
  void ShowNPCDialogMission(int idx);

  const std::optional<Network::UserMission>& Mission() const { return mission; }
  // The pet missions speak through the pet's NPC.
  static const char* NpcOf(std::int32_t missionSeqNo);

 private:
  void HideFrame();

  std::optional<Network::UserMission> mission;
};

}  // namespace Plimora
