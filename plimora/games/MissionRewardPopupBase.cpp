/*
 * Builds the reward popup's template in code and later fills a popup with one mission and its
 * reward. BuildTemplate keeps the title, image, content and close button in the component's
 * fields, and Init writes the texts and the sprite through them, so a template built another way
 * must set the same fields.
 */
#include "plimora/games/MissionRewardPopupBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "plimora/games/ItemReward.h"
#include "plimora/games/Mission.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void MissionRewardPopupBase::BuildTemplate(Engine::GameObject& root) {
  auto* popup = root.AddComponent<MissionRewardPopupBase>();
  popup->notificationManager = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {900, 600});
  popup->title = UI::UIBuild::MakeLabel("Title", box, "", {840, 70}, 40);
  popup->title->SetColor(Engine::Color::black());
  Engine::RectTransform::Of(popup->title->transform())->SetAnchoredPosition({0, 230});
  Engine::RectTransform* icon = UI::UIBuild::Child("Image", box, {240, 240}, {0, 40});
  popup->image = UI::UIBuild::Fill(*icon->gameObject(), Engine::Color::white());
  popup->content = UI::UIBuild::MakeLabel("Content", box, "", {840, 90}, 30);
  popup->content->SetColor(Engine::Color::black());
  Engine::RectTransform::Of(popup->content->transform())->SetAnchoredPosition({0, -140});
  Engine::Button* close = UI::UIBuild::MakeButton("CloseButton", box, "확인", {300, 90}, {0, -240});
  popup->closeButton = close;
}

void MissionRewardPopupBase::Init(const std::shared_ptr<Mission>& missionToShow,
                                  const std::shared_ptr<const ItemReward>& reward) {
  mission = missionToShow;
  itemReward = reward;
  if (title && mission) title->SetText(mission->MissionName());
  // Without a reward the popup still holds the mission and shows its title, but content and image
  // stay as they were and GetItemReward returns null.
  if (!reward) return;
  SetContent(reward->Description());
  if (image) image->SetSprite(reward->Sprite());
}

}  // namespace Plimora
