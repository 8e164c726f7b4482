/*
 * Draws a vote cell from coupleData and turns its toggle into a vote report. coupleData must be
 * filled before UpdateUI, and Init must run for clicks to be heard. Turning the toggle on reports
 * the couple's cellIndex; turning it off reports nothing and only brings the caption back.
 */
#include "plimora/games/CoupleInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ToggleGroup.h"

namespace Plimora {
namespace {

void SetCoupleSprite(Engine::Image* target, const std::vector<std::shared_ptr<Engine::Sprite>>& sprites,
                     std::size_t index) {
  if (target && index < sprites.size()) target->SetSprite(sprites[index]);
}

}  // namespace

void CoupleInfo::Init() {
  if (!voteToggle) return;
  Engine::Ref<CoupleInfo> self(this);
  voteToggle->onValueChanged.AddListener([self](bool on) {
    if (self) self->VoteBtnClick(on);
  });
}

void CoupleInfo::UpdateUI(std::size_t backgroundIndex) {
  UpdateBestCoupleBackGroundImage(backgroundIndex);
  UpdateText();
}

void CoupleInfo::UpdateBestCoupleBackGroundImage(std::size_t backgroundIndex) {
  const bool leader = coupleData.bestCouple;
  // A leader ignores backgroundIndex and takes entry 0.
  SetCoupleSprite(backGroundImage.get(), backGroundSprites, leader ? 0 : backgroundIndex);
  SetCoupleSprite(nameTagImage.get(), nameTagSprite, leader ? kLeaderTag : kOtherTag);
  SetCoupleSprite(heartImage.get(), nameTagSprite, leader ? kLeaderHeart : kOtherHeart);
}

void CoupleInfo::UpdateText() {
  if (votingresultText) votingresultText->SetText(std::to_string(coupleData.votingResult));
}

void CoupleInfo::ShowCaption(bool show) {
  if (voteButtonText) voteButtonText->gameObject()->SetActive(show);
}

void CoupleInfo::SetToggle(bool on) {
  if (!voteToggle) return;
  // A notification here would reach VoteBtnClick and report a vote already cast as a new one.
  voteToggle->SetIsOnWithoutNotify(on);
  voteToggle->SetInteractable(false);
  ShowCaption(!on);
}

void CoupleInfo::VoteBtnClick(bool on) {
  ShowCaption(!on);
  if (on) {
    VoteButtonClick.Invoke(coupleData.cellIndex);
    // Locking after the report makes the lock hold whatever the handlers did to the toggle.
    if (voteToggle) voteToggle->SetInteractable(false);
  }
  UpdateText();
}

void CoupleInfo::SetToggleGroup() {
  Engine::Transform* parent = transform()->parent();
  if (!voteToggle || !parent) return;
  if (auto* group = parent->gameObject()->GetComponent<Engine::ToggleGroup>()) voteToggle->SetGroup(group);
}

void CoupleInfo::VoteBtnInteractable() {
  // A toggle that is on stays locked, so the user cannot click the current vote away.
  if (voteToggle && !voteToggle->isOn()) voteToggle->SetInteractable(true);
}

}  // namespace Plimora
