/*
 * Builds and registers the run-time templates for coins, missions and their popups. Register pairs
 * paths with builder functions that fill in the root they are handed, and has the farm and the
 * shop add theirs in the same call. Plain objects go to Engine::Blueprints, popups of the UI
 * manager through AddLocalPopup, and the advertisement panel through RegisterPanel. The client
 * root is a special case: its own template is built first and then given the coin counter and the
 * clap mission.
 */
#include "plimora/games/GamesBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/SelectEmotionUI.h"
#include "plimora/core/Client.h"
#include "plimora/games/AdvertisementPanel.h"
#include "plimora/games/FarmBlueprints.h"
#include "plimora/games/ItemRewardCenterPopupUI.h"
#include "plimora/games/ItemRewardTopPopupUI.h"
#include "plimora/games/ItemRewardUI.h"
#include "plimora/games/MCoinHistoryCellUI.h"
#include "plimora/games/MCoinReward.h"
#include "plimora/games/MCoinRewardPopup.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionRewardPopupBase.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/PlimoraMCoinRewardPopup.h"
#include "plimora/games/PlimoraUIBestCoupleVotePopup.h"
#include "plimora/games/PlimoraUITopRankingPopup.h"
#include "plimora/games/ShopBlueprints.h"
#include "plimora/games/UserPoint.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// Above the UI manager's canvases and the client root's overlays.
constexpr int kOverlaySortingOrder = 40;

}  // namespace

// One burst of gold coins rising around the avatar and falling back, gone within the effect's time.
void GamesBlueprints::BuildCoinEffect(Engine::GameObject& root) {
  auto* coins = root.AddComponent<Engine::ParticleSystem>();
  coins->SetLoop(false);
  coins->SetDuration(kCoinEffectSeconds);
  coins->main.startLifetime = 1.2f;
  coins->main.startSpeed = 4;
  coins->main.startSize = 0.25f;
  coins->main.startColor = Engine::Color(1.0f, 0.82f, 0.2f, 1);
  coins->main.gravityModifier = 0.6f;
  coins->main.maxParticles = 60;
  // With the steady rate at zero, the coins come from the two bursts alone: 24 at the start and 12
  // at 0.3 seconds, 36 in all and under the limit of 60. The last ones go at 0.3 + 1.2 = 1.5
  // seconds, inside the 2 second duration, which leaves half a second for a later burst or a
  // longer lifetime.
  coins->emission.rateOverTime = 0;
  coins->emission.bursts = {{0, 24}, {0.3f, 12}};
  coins->shape.type = Engine::ParticleShapeType::Cone;
  coins->shape.angle = 30;
  coins->shape.radius = 0.4f;
  coins->colorOverLifetime.enabled = true;
}

// The balance label on the client root's coin overlay.
void GamesBlueprints::AddCounter(Client& client) {
  Engine::GameObject* overlay = client.UserPointUI();
  // Does nothing when the client has no coin overlay or the counter is already there, so a second
  // call adds neither another plate nor another label.
  if (!overlay || overlay->GetComponent<UserPoint>()) return;
  Engine::Image* plate = UI::UIBuild::Fill(*overlay, Engine::Color(1, 1, 1, 0.85f));
  Engine::RectTransform::Of(plate->transform())->SetSizeDelta({260, 90});
  auto* counter = overlay->AddComponent<UserPoint>();
  counter->_textPoint = UI::UIBuild::MakeLabel("TextPoint", overlay->transform(), "0", {240, 80}, 40);
}

// Clapping on the emote picker completes the daily clap mission.
void GamesBlueprints::AddClapMission(Client& client) {
  SelectEmotionUI* picker = client.PlayerEmotionUI();
  // A picker that already has a MissionInteraction is left alone, whatever mission it carries, so
  // a repeated call does not add a second one.
  if (!picker || picker->GetComponent<MissionInteraction>()) return;
  auto* mission = picker->gameObject()->AddComponent<MissionInteraction>();
  mission->dailyCode = static_cast<std::int32_t>(MissionDailyCode::CLICK_CLAP_BUTTON);
}

void GamesBlueprints::BuildOverlayCanvas(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kOverlaySortingOrder);
  auto* scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});
  // A match of 1 scales by height alone: a screen 1440 high gives 1440 / 1080 = 1.33 whatever its
  // width, so a narrow screen shows fewer than 1920 units across.
  scaler->SetMatchWidthOrHeight(1);
}

void GamesBlueprints::Register() {
  // The client root as it ships, with the games' parts on it.
  Engine::Blueprints::Register(Client::kBlueprint, [](Engine::GameObject& root) {
    // Must come first: the next line dereferences the root's Client without a check, and the two
    // Add calls look for their parts through that client.
    Client::BuildTemplate(root);
    Client& client = *root.GetComponent<Client>();
    AddCounter(client);
    AddClapMission(client);
  });
  Engine::Blueprints::Register(UserPoint::kCoinEffectPath, &BuildCoinEffect);
  FarmBlueprints::Register();
  ShopBlueprints::Register();
  UI::PanelBlueprints::RegisterPanel(AdvertisementPanel::kPanelName, &AdvertisementPanel::BuildTemplate);
  Engine::Blueprints::Register(MCoinHistoryCellUI::kBlueprintPath, &MCoinHistoryCellUI::BuildTemplate);
  Engine::Blueprints::Register(MCoinReward::kPopupPath, &MCoinRewardPopup::BuildTemplate);
  // The two centre popups share one builder and differ only in its flag, false here and true for
  // the big one; the lambdas bind that flag, since a registered builder is given the root alone.
  Engine::Blueprints::Register(ItemRewardCenterPopup::kPopupPath,
                               [](Engine::GameObject& root) { ItemRewardCenterPopupUI::BuildTemplate(root, false); });
  Engine::Blueprints::Register(ItemRewardCenterPopupBig::kPopupPath,
                               [](Engine::GameObject& root) { ItemRewardCenterPopupUI::BuildTemplate(root, true); });
  Engine::Blueprints::Register(ItemRewardTopPopup::kPopupPath, &ItemRewardTopPopupUI::BuildTemplate);
  UI::UIBlueprints::AddLocalPopup(kMCoinRewardPopupPath, &PlimoraMCoinRewardPopup::BuildTemplate);
  UI::UIBlueprints::AddLocalPopup(kMissionRewardPopupPath, &MissionRewardPopupBase::BuildTemplate);
  UI::UIBlueprints::AddLocalPopup(PlimoraUIBestCoupleVotePopup::kPopupPath, &PlimoraUIBestCoupleVotePopup::BuildTemplate);
  // The jump game's ranking in the town, besides the race's.
  UI::UIBlueprints::AddLocalPopup(PlimoraUITopRankingPopup::kPopupPath, &PlimoraUITopRankingPopup::BuildTemplate);
  UI::UIBlueprints::AddLocalPopup(kPointWarningPopupPath, [](Engine::GameObject& root) {
    // The shared popup is built first because the next line fetches its component from the root
    // and uses it unchecked to set the text.
    UI::UIBlueprints::BuildAutoSizeConfirmCancelPopup(root);
    root.GetComponent<UI::PlimoraUIConfirmCancelPopup>()->SetContent("W코인이 부족해요.\nW코인 내역을 확인할까요?");
  });
}

}  // namespace Plimora
