// The free-coin panel's template as the app ships it: a window over a dimmed screen with the
// carousel of ad pages (the page template of three cards kept inactive beside it), the arrows, the
// page text and the close button. Each card completes the ad-watching challenge.
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "plimora/games/AdvertisementContentCell.h"
#include "plimora/games/AdvertisementPage.h"
#include "plimora/games/AdvertisementPanel.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace AB = UI::UIBuild;

constexpr int kCardsPerPage = 3;
constexpr Engine::Vector2 kAdPage{1380, 560};
constexpr Engine::Vector2 kAdCard{420, 540};

AdvertisementContentCell* BuildAdCard(Engine::Transform* page, int index) {
  const float x = (static_cast<float>(index) - 1) * (kAdCard.x + 30);
  Engine::RectTransform* card = AB::Child("AdCard" + std::to_string(index + 1), page, kAdCard, {x, 0});
  AB::Fill(*card->gameObject(), Engine::Color(0.97f, 0.96f, 1, 1));
  auto* cell = card->gameObject()->AddComponent<AdvertisementContentCell>();
  Engine::RectTransform* thumbnail = AB::Child("Thumbnail", card, {380, 220}, {0, 130});
  cell->thumbnailImage = thumbnail->gameObject()->AddComponent<Engine::RawImage>();
  cell->advertisementName = AB::MakeLabel("AdvertisementName", card, "", {380, 70}, 32);
  cell->advertisementName->rectTransform()->SetAnchoredPosition({0, -30});
  cell->advertisementName->SetColor(Engine::Color::black());
  cell->mCoinText = AB::MakeLabel("MCoinText", card, "", {380, 60}, 28);
  cell->mCoinText->rectTransform()->SetAnchoredPosition({0, -100});
  cell->mCoinText->SetColor(Engine::Color::black());
  cell->showAdvertisementButton = AB::MakeButton("ShowAdvertisementButton", card, "광고 보기", {300, 90}, {0, -200});
  cell->showAdvertisementButton->onClick.AddPersistentListener([self = Engine::Ref<AdvertisementContentCell>(cell)] {
    if (self) self->ShowAdvertisement();
  });
  auto* mission = card->gameObject()->AddComponent<MissionInteraction>();
  mission->challengeCode = static_cast<std::int32_t>(MissionChallengeCode::VIEW_MIBOTOWN_AD);
  cell->missionInteraction = mission;
  return cell;
}

AdvertisementPage* BuildAdPage(Engine::Transform* holder) {
  Engine::RectTransform* page = AB::Child("AdvertisementPage", holder, kAdPage);
  auto* item = page->gameObject()->AddComponent<AdvertisementPage>();
  for (int i = 0; i < kCardsPerPage; ++i) item->contentCellList.emplace_back(BuildAdCard(page, i));
  return item;
}

}  // namespace

void AdvertisementPanel::BuildTemplate(Engine::GameObject& root) {
  AB::Stretch(root);
  AB::Fill(root, Engine::Color(0, 0, 0, 0.6f));
  auto* panel = root.AddComponent<AdvertisementPanel>();
  Engine::RectTransform* window = AB::Child("Window", root.transform(), {1600, 860});
  AB::Fill(*window->gameObject(), Engine::Color::white());
  Engine::Text* title = AB::MakeLabel("Title", window, "무료 W코인 받기", {600, 80}, 44);
  title->rectTransform()->SetAnchoredPosition({0, 370});
  title->SetColor(Engine::Color::black());

  Engine::RectTransform* viewport = AB::Child("Scroll", window, kAdPage, {0, 20});
  panel->BuildPageScroll(viewport, kAdPage);
  viewport->gameObject()->AddComponent<Engine::RectMask2D>();  // one page shows at a time
  Engine::RectTransform* holder = AB::Child("Templates", window, kAdPage);
  holder->gameObject()->SetActive(false);
  panel->scrollItem = BuildAdPage(holder);

  panel->leftButton = AB::MakeButton("LeftButton", window, "<", {90, 90}, {-745, 20});
  panel->rightButton = AB::MakeButton("RightButton", window, ">", {90, 90}, {745, 20});
  panel->pageText = AB::MakeLabel("PageText", window, "1/1", {200, 60}, 30);
  panel->pageText->rectTransform()->SetAnchoredPosition({0, -330});
  panel->pageText->SetColor(Engine::Color::black());
  panel->closeButton = AB::MakeButton("CloseButton", window, "닫기", {200, 90}, {640, 370});
  root.SetActive(false);
}

}  // namespace Plimora
