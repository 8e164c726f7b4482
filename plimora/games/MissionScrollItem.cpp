/*
 * Fills a mission row from one backend record and wires its buttons to the NPC dialog. Create
 * stores the record and then takes one of two paths: a mission the user starts gets a badge and
 * colour for its state, another gets the Done badge or the guide button. The click handlers hide
 * the panel first and then open a dialog from the stored record, so they do nothing useful before
 * Create has run.
 */
#include "plimora/games/MissionScrollItem.h"

#include <utility>

#include "engine/core/Log.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/games/MissionCommonUI.h"
#include "plimora/games/MissionUIDataManager.h"

namespace Plimora {

// The mission is left out, so a copied row has none until its own Create; until then the dialog
// methods return at once.
MissionScrollItem::MissionScrollItem(const MissionScrollItem& other)
    : Engine::Behaviour(other),
      colors(other.colors),
      titleText(other.titleText),
      rewardObject(other.rewardObject),
      subText(other.subText),
      stateObject(other.stateObject),
      infoButton(other.infoButton),
      backgroundImage(other.backgroundImage) {}

const char* MissionScrollItem::NpcOf(std::int32_t missionSeqNo) {
  switch (missionSeqNo) {
    // These are the numbers of COMMUNICATE_MIBOPET, HUG_MIBOPET, FEEDBACK_MIBOPET and FIND_PET in
    // MissionSeqCode; a pet mission added there needs a case here too, or Nimbi speaks for it.
    case 19:
    case 20:
    case 21:
    case 31:
      return kPetNPC;
    default:
      return kNimbiNPC;
  }
}

void MissionScrollItem::Create(Network::UserMission item) {
  mission = std::move(item);
  if (!backgroundImage) backgroundImage = gameObject()->GetComponent<Engine::Image>();
  if (titleText) titleText->SetText(mission->missionName.value_or(""));
  const Network::RewardTypeCode reward = mission->missionRewardType();
  if (subText)
    subText->SetText(reward == Network::RewardTypeCode::MCoin ? mission->missionRewardMCoin.value_or("")
                                                              : mission->missionRewardAssetName.value_or(""));
  EnableRewardImage(reward);
  if (mission->missionStartType()) {
    EnableItem(mission->userMissionStatus());
    // The badge's own click already leads to the guide text or the start question, so the guide
    // button is put away.
    if (infoButton) infoButton->gameObject()->SetActive(false);
    return;
  }
  const bool done = mission->userMissionStatus() == MissionState::Done;
  // Only index 0, the Done badge, can come on here; the others are switched off in case the row
  // showed them before.
  for (std::size_t i = 0; i < stateObject.size(); ++i)
    if (stateObject[i]) stateObject[i]->SetActive(i == 0 && done);
  if (!infoButton) return;
  const bool guided = mission->missionGuideTextContentList().has_value();
  infoButton->gameObject()->SetActive(!done && guided);
  // Create can run again on the same row; without this a click would open one dialog per earlier
  // call.
  infoButton->onClick.RemoveAllListeners();
  infoButton->onClick.AddListener([self = Engine::Ref<MissionScrollItem>(this)] {
    if (!self) return;
    self->HideFrame();
    self->ShowNPCDialogInfo();
  });
}

void MissionScrollItem::EnableRewardImage(Network::RewardTypeCode state) {
  if (rewardObject[0]) rewardObject[0]->SetActive(state == Network::RewardTypeCode::MCoin);
  if (rewardObject[1]) rewardObject[1]->SetActive(state == Network::RewardTypeCode::Item);
}

void MissionScrollItem::EnableItem(MissionState status) {
  const int shown = static_cast<int>(status) - static_cast<int>(MissionState::Done);
  for (int i = 0; i < static_cast<int>(stateObject.size()); ++i) {
    Engine::GameObject* badge = stateObject[i].get();
    if (!badge) continue;
    badge->SetActive(i == shown);
    if (i != shown) continue;
    if (auto* button = badge->GetComponent<Engine::Button>()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([self = Engine::Ref<MissionScrollItem>(this), i] {
        if (!self || !self->mission) return;
        Engine::Debug::Log("[Mission UI] Select Mission " + std::to_string(self->mission->missionSeqNo));
        self->HideFrame();
        self->ShowNPCDialogMission(i);
      });
    }
  }
  if (backgroundImage && shown >= 0 && shown < static_cast<int>(colors.size())) backgroundImage->SetColor(colors[shown]);
}

void MissionScrollItem::ShowNPCDialogInfo() {
  if (!mission) return;
  const std::optional<std::vector<std::string>> guides = mission->missionGuideTextContentList();
  if (!guides) return;
  NPCDialogUI::Show(NpcOf(mission->missionSeqNo), guides->front(), true, false);
}

void MissionScrollItem::ShowNPCDialogMission(int idx) {
  if (!mission) return;
  const std::optional<std::vector<std::string>> guides = mission->missionGuideTextContentList();
  if (!guides) return;
  if (idx != static_cast<int>(stateObject.size()) - 1) return ShowNPCDialogInfo();
  // The dialog outlives the row: the frame hid, and its rows went with it.
  NPCDialogUI::Show(NpcOf(mission->missionSeqNo), guides->front(), kStartText, kLaterText, false, true,
                    [started = *mission] {
                      MissionUIDataManager::Instance()->ChangeMissionState(started, MissionState::Doing).Forget();
                    });
}

void MissionScrollItem::HideFrame() {
  if (auto* frame = gameObject()->GetComponentInParent<MissionCommonUI>()) frame->gameObject()->SetActive(false);
}

}  // namespace Plimora
