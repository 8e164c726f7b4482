// The leaderboard's template: the ranking and scope tabs, the description, the own rank and the rows.
#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/games/LeaderboardUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace LB = UI::UIBuild;

// The row builder centres an odd number of rows around its parent with this count, and
// BuildTemplate makes one cell per index. The 600-high Rows area equals 5 times the 120 pitch, so
// changing either constant means changing that size too.
constexpr int kLeaderboardRows = 5;
constexpr float kLeaderboardRowHeight = 120;

using ToggleHandler = void (LeaderboardUI::*)(bool);

// Makes one tab of either tab bar. The handler is a member pointer, so the same listener serves
// the ranking tabs and the scope tabs, and it receives the toggle's new state for being switched
// off as well as on.
Engine::Toggle* LeaderboardTab(const char* name, const char* caption, Engine::Transform* parent, float x,
                               Engine::ToggleGroup* group, LeaderboardUI* panel, ToggleHandler handler) {
  Engine::RectTransform* tab = LB::Child(name, parent, {240, 90}, {x, 0});
  Engine::Image* back = LB::Fill(*tab->gameObject(), Engine::Color(0.9f, 0.9f, 0.9f));
  LB::MakeLabel("Text", tab, caption, {240, 90}, 34);
  auto* toggle = tab->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(back);
  // The bar that marks the selected tab is 8 high at y -41, so it covers -45 to -37 and lies along
  // the lower edge of the 90-high tab.
  Engine::RectTransform* mark = LB::Child("On", tab, {240, 8}, {0, -41});
  // As the toggle's graphic, the bar follows the on state, while the grey back set above remains
  // the target graphic for interaction.
  toggle->SetGraphic(LB::Fill(*mark->gameObject(), Engine::Color(0.2f, 0.5f, 1)));
  toggle->SetGroup(group);
  // The listener holds a Ref and tests it before the call, so a toggle that outlives its panel
  // does nothing.
  toggle->onValueChanged.AddPersistentListener([self = Engine::Ref<LeaderboardUI>(panel), handler](bool on) {
    if (self) (self.get()->*handler)(on);
  });
  return toggle;
}

// Shared by the ranked rows and the own-rank strip, so a change of size here moves both. In the
// 420-wide card the picture covers x -200 to -100 and the name -90 to 210, which ends at the
// card's right edge.
UI::ProfileUI* LeaderboardProfile(Engine::Transform* parent, Engine::Vector2 position) {
  Engine::RectTransform* card = LB::Child("Profile", parent, {420, 110}, position);
  auto* profile = card->gameObject()->AddComponent<UI::ProfileUI>();
  profile->profileImage =
      LB::Child("Picture", card, {100, 100}, {-150, 0})->gameObject()->AddComponent<Engine::RawImage>();
  profile->profileNameText = LB::MakeLabel("Nickname", card, "", {300, 100}, 30);
  Engine::RectTransform::Of(profile->profileNameText->transform())->SetAnchoredPosition({60, 0});
  return profile;
}

// A value shown in its own object, so that the score and the record can take turns in one place.
std::pair<Engine::GameObject*, Engine::Text*> LeaderboardValue(const char* name, Engine::Transform* parent,
                                                               Engine::Vector2 position) {
  // The caller receives the box and its label separately: the box is what gets shown or hidden,
  // the label is what gets the text.
  Engine::RectTransform* box = LB::Child(name, parent, {260, 100}, position);
  return {box->gameObject(), LB::MakeLabel("Text", box, "", {260, 100}, 34)};
}

LeaderboardCell* LeaderboardRow(int index, Engine::Transform* parent) {
  // Index 0 is the top row. With 5 rows the integer division gives 2, so the rows sit at 240, 120,
  // 0, -120 and -240. An even count would leave them half a pitch off centre.
  const float y = kLeaderboardRowHeight * static_cast<float>(kLeaderboardRows / 2 - index);
  Engine::RectTransform* row = LB::Child("LeaderboardCell" + std::to_string(index), parent, {1400, 110}, {0, y});
  LB::Fill(*row->gameObject(), Engine::Color(0.97f, 0.97f, 0.97f));
  auto* cell = row->gameObject()->AddComponent<LeaderboardCell>();
  cell->_profileUi = LeaderboardProfile(row, {-400, 0});
  // The score box and the game box below share the position (200, 0), so a cell must show just one
  // of them at a time.
  std::tie(cell->_overallRankingScore, cell->_recordedScoreText) = LeaderboardValue("OverallScore", row, {200, 0});
  std::tie(cell->_gameRankingScore, cell->_recordedTimeText) = LeaderboardValue("GameScore", row, {200, 0});
  Engine::Button* visit = LB::MakeButton("VisitTownButton", row, "방문", {180, 90}, {580, 0});
  cell->_visitTownButton = visit->gameObject()->AddComponent<VisitTownButton>();
  // The visit component needs its button set by hand here; the click itself goes to the cell,
  // which knows the ranked user.
  cell->_visitTownButton->button = visit;
  visit->onClick.AddPersistentListener([self = Engine::Ref<LeaderboardCell>(cell)] {
    if (self) self->OnVisitTownButton();
  });
  // Rows start hidden, so a panel with no ranking yet shows no blank rows.
  row->gameObject()->SetActive(false);
  return cell;
}

void LeaderboardTabs(LeaderboardUI& panel, Engine::Transform* root) {
  Engine::RectTransform* kinds = LB::Child("RankingTabs", root, {800, 90}, {-300, 340});
  auto* kindGroup = kinds->gameObject()->AddComponent<Engine::ToggleGroup>();
  // The list order is what ties a tab to its ranking: overall, jump-up, running. Reordering the
  // tabs on screen means changing the x values, not the order of these entries.
  panel.rankingToggles = {
      LeaderboardTab("Overall", "종합", kinds, -260, kindGroup, &panel, &LeaderboardUI::OnToggleOverallRanking),
      LeaderboardTab("JumpUp", "점프업", kinds, 0, kindGroup, &panel, &LeaderboardUI::OnToggleJumpUp),
      LeaderboardTab("LetsRun", "렛츠런", kinds, 260, kindGroup, &panel, &LeaderboardUI::OnToggleLetsRun)};
  // Marks the first tab to match the panel's initial OverallRanking. The call without notification
  // keeps the handler from running while the template is still being built.
  panel.rankingToggles.front()->SetIsOnWithoutNotify(true);
  Engine::RectTransform* scopes = LB::Child("LeaderboardTabs", root, {520, 90}, {500, 340});
  // The scopes have a group of their own, so one ranking and one scope can be on together.
  auto* scopeGroup = scopes->gameObject()->AddComponent<Engine::ToggleGroup>();
  Engine::Toggle* all =
      LeaderboardTab("All", "전체", scopes, -130, scopeGroup, &panel, &LeaderboardUI::OnToggleAllRanking);
  Engine::Toggle* friends =
      LeaderboardTab("Friend", "친구", scopes, 130, scopeGroup, &panel, &LeaderboardUI::OnToggleFriendRanking);
  // Matches the panel's initial scope, RankTypeCodes::All, again without calling the handler.
  all->SetIsOnWithoutNotify(true);
  panel._leaderboardTabsAllObject = all->gameObject();
  panel._leaderboardTabsFriendObject = friends->gameObject();
}

void LeaderboardMine(LeaderboardUI& panel, Engine::Transform* root) {
  Engine::RectTransform* mine = LB::Child("MyRank", root, {1400, 130}, {0, 140});
  LB::Fill(*mine->gameObject(), Engine::Color(0.85f, 0.92f, 1));
  panel.rankingNameText = LB::MakeLabel("RankingName", mine, "", {300, 50}, 28);
  Engine::RectTransform::Of(panel.rankingNameText->transform())->SetAnchoredPosition({-540, 35});
  // The dash here and the "/-" below are the same texts the panel shows for a user without a rank.
  panel.myRankText = LB::MakeLabel("MyRankText", mine, "-", {140, 70}, 44);
  Engine::RectTransform::Of(panel.myRankText->transform())->SetAnchoredPosition({-580, -20});
  panel.myRankTotalCountText = LB::MakeLabel("MyRankTotalCountText", mine, "/-", {160, 70}, 30);
  Engine::RectTransform::Of(panel.myRankTotalCountText->transform())->SetAnchoredPosition({-450, -20});
  panel.profileUi = LeaderboardProfile(mine, {-120, 0});
  std::tie(panel.score, panel.scoreText) = LeaderboardValue("Score", mine, {400, 0});
  std::tie(panel.record, panel.recordText) = LeaderboardValue("Record", mine, {400, 0});
  // Score and record occupy the same place. The overall ranking opens first and uses the score, so
  // the record starts hidden.
  panel.record->SetActive(false);
}

}  // namespace

void LeaderboardUI::BuildTemplate(Engine::GameObject& root) {
  LB::Stretch(root);
  LB::Fill(root, Engine::Color::white());
  Engine::Text* title = LB::MakeLabel("Title", root.transform(), "랭킹", {800, 100}, 48);
  Engine::RectTransform::Of(title->transform())->SetAnchoredPosition({0, 450});
  // The component has to exist before the tabs and rows are built, because the helpers store into
  // its fields and the listeners keep a Ref to it.
  auto* panel = root.AddComponent<LeaderboardUI>();
  LeaderboardTabs(*panel, root.transform());
  panel->_overallRankingDescriptionText = LB::MakeLabel("Description", root.transform(), "", {1400, 60}, 28);
  Engine::RectTransform::Of(panel->_overallRankingDescriptionText->transform())->SetAnchoredPosition({0, 250});
  LeaderboardMine(*panel, root.transform());
  Engine::RectTransform* rows = LB::Child("Rows", root.transform(), {1400, 600}, {0, -190});
  // Cells are stored from top to bottom, so the first entry of a ranking belongs in cell 0.
  for (int i = 0; i < kLeaderboardRows; ++i) panel->leaderboardCells.emplace_back(LeaderboardRow(i, rows));
  panel->_noGameFriendObject =
      LB::MakeLabel("NoGameFriend", root.transform(), "아직 랭킹에 오른 친구가 없어요", {900, 80}, 34)->gameObject();
  Engine::RectTransform::Of(panel->_noGameFriendObject->transform())->SetAnchoredPosition({0, -150});
  // Hidden until a friends' ranking turns out to be empty.
  panel->_noGameFriendObject->SetActive(false);
  Engine::Button* close = LB::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 440});
  close->onClick.AddPersistentListener([self = Engine::Ref<LeaderboardUI>(panel)] {
    if (self) self->CloseUI();
  });
}

}  // namespace Plimora
