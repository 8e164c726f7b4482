// The mission panel's template as the app ships it: the frame over a dimmed screen with the three
// type tabs, the row list (four rows a column, a column a page, clipped to one page), the arrows with
// the page text and the back button; the row template kept inactive beside it; and the reward window
// at the top, hidden.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/games/MissionCommonUI.h"
#include "plimora/games/MissionContentsUI.h"
#include "plimora/games/MissionOutputUI.h"
#include "plimora/games/MissionScrollItem.h"
#include "plimora/games/MissionUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace MB = UI::UIBuild;

// Sets both the grid's row count and the height of the clipped list: 4 rows of 130 make it 520
// high, so the two stay in step.
constexpr int kRowsPerColumn = 4;
constexpr float kRowHeight = 130;
// A cell is as wide as a whole page, so one grid column fills the visible list and turning a page
// moves the content by exactly kPageWidth.
constexpr Engine::Vector2 kRow{MissionContentsUI::kPageWidth, kRowHeight};

// MakeLabel takes a size but no position, so the label is moved into place afterwards.
Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text,
                    Engine::Vector2 size, Engine::Vector2 position, int points) {
  Engine::Text* label = MB::MakeLabel(name, parent, text, size, points);
  label->rectTransform()->SetAnchoredPosition(position);
  label->SetColor(Engine::Color::black());
  return label;
}

// A badge with its caption; the starting one is a button.
Engine::GameObject* Badge(const std::string& name, Engine::Transform* row, const std::string& caption, bool button) {
  constexpr Engine::Vector2 kBadge{180, 80};
  // A row's three badges share this one spot, so showing two at once would draw them over each
  // other.
  constexpr Engine::Vector2 kAt{300, 0};
  // MakeButton brings its own caption. Null marks the plain badge, whose box, fill and text are
  // put together by hand below.
  Engine::GameObject* badge = button ? MB::MakeButton(name, row, caption, kBadge, kAt)->gameObject() : nullptr;
  if (!badge) {
    badge = MB::Child(name, row, kBadge, kAt)->gameObject();
    MB::Fill(*badge, Engine::Color(0.85f, 0.85f, 0.9f, 1));
    Label("Text", badge->transform(), caption, kBadge, {}, 28);
  }
  // Hidden in the template, so a copied row shows no badge until its code turns one on.
  badge->SetActive(false);
  return badge;
}

MissionScrollItem* BuildMissionRow(Engine::Transform* holder) {
  Engine::RectTransform* row = MB::Child("MissionRow", holder, kRow);
  auto* item = row->gameObject()->AddComponent<MissionScrollItem>();
  item->backgroundImage = MB::Fill(*row->gameObject(), Engine::Color::white());
  // Index 2, white, is the background of a mission that waits for the user to start it.
  item->colors = {Engine::Color(0.85f, 0.95f, 0.85f, 1), Engine::Color(1, 0.95f, 0.8f, 1), Engine::Color::white()};
  item->titleText = Label("TitleText", row, "", {560, 60}, {-200, 25}, 34);
  Engine::RectTransform* coin = MB::Child("CoinIcon", row, {40, 40}, {-460, -30});
  MB::Fill(*coin->gameObject(), Engine::Color(1, 0.8f, 0.2f, 1));
  Engine::RectTransform* gift = MB::Child("ItemIcon", row, {40, 40}, {-460, -30});
  MB::Fill(*gift->gameObject(), Engine::Color(0.6f, 0.4f, 1, 1));
  // The order is a contract with the row's code: index 0 is the coin, index 1 the gift. Both icons
  // lie at the same place, so a row is meant to show one of them.
  item->rewardObject = {coin->gameObject(), gift->gameObject()};
  item->subText = Label("SubText", row, "", {400, 50}, {-220, -30}, 28);
  // Also read by index: 0 done, 1 in progress, 2 to be started. The last is the one the user can
  // press, so it alone is made as a button.
  item->stateObject = {Badge("DoneBadge", row, "완료", false), Badge("DoingBadge", row, "진행 중", false),
                       Badge("TodoBadge", row, "도전", true)};
  item->infoButton = MB::MakeButton("InfoButton", row, "안내", {140, 80}, {450, 0});
  return item;
}

Engine::Toggle* BuildTab(Engine::Transform* parent, const std::string& caption, int index, Engine::ToggleGroup* group) {
  // Indexes 0, 1 and 2 land at x -250, 0 and 250; with a width of 220 that leaves a gap of 30
  // between tabs.
  Engine::RectTransform* box = MB::Child("Tab" + std::to_string(index + 1), parent, {220, 80},
                                         {-250 + 250.0f * static_cast<float>(index), 330});
  Engine::Image* back = MB::Fill(*box->gameObject(), Engine::Color(0.9f, 0.9f, 0.95f, 1));
  auto* tab = box->gameObject()->AddComponent<Engine::Toggle>();
  tab->SetTargetGraphic(back);
  Engine::RectTransform* mark = MB::Child("Checkmark", box, {220, 8}, {0, -36});
  tab->SetGraphic(MB::Fill(*mark->gameObject(), Engine::Color(0.36f, 0.4f, 1, 1)));
  // The mark underlines the chosen tab only; the frame's own listeners come and go, this one stays.
  mark->gameObject()->SetActive(false);
  // The listener holds a Ref and tests it, as the toggle may still report a change when the mark
  // is already destroyed.
  tab->onValueChanged.AddPersistentListener([mark = Engine::Ref<Engine::GameObject>(mark->gameObject())](bool on) {
    if (mark) mark->SetActive(on);
  });
  Engine::Text* label = Label("Label", box, caption, {220, 80}, {}, 32);
  // The label covers the whole tab, so with its raycasts off the pointer meets the tab's own
  // background instead.
  label->SetRaycastTarget(false);
  // Turned off before it joins the group, so the template has no chosen tab, and without
  // notifying, so the listener above does not run while building.
  tab->SetIsOnWithoutNotify(false);
  tab->SetGroup(group);
  return tab;
}

MissionContentsUI* BuildContents(Engine::RectTransform* window) {
  Engine::RectTransform* list = MB::Child("Contents", window, {kRow.x, kRowsPerColumn * kRowHeight}, {0, -20});
  list->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* contents = list->gameObject()->AddComponent<MissionContentsUI>();
  Engine::RectTransform* area = MB::StretchChild("ContentsArea", list);
  auto* grid = area->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize(kRow);
  grid->SetSpacing({0, 0});
  // Cells fill a column downwards before the next one starts, so with 4 fixed rows the fifth
  // mission opens the second page. 19 missions make 5 columns, the last holding 3.
  grid->SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(kRowsPerColumn);
  contents->contentsArea = area;
  Engine::RectTransform* holder = MB::Child("Templates", window, kRow);
  // The holder is inactive, not the row itself: the template row stays out of sight, while a copy
  // placed under an active parent comes up active without further steps.
  holder->gameObject()->SetActive(false);
  contents->item = BuildMissionRow(holder);
  contents->leftButton = MB::MakeButton("LeftButton", window, "<", {90, 90}, {-160, -360});
  contents->rightButton = MB::MakeButton("RightButton", window, ">", {90, 90}, {160, -360});
  contents->pageText = Label("PageText", window, "1/1", {200, 80}, {0, -360}, 32);
  return contents;
}

MissionOutputUI* BuildRewardWindow(Engine::Transform* root) {
  Engine::RectTransform* window = MB::Child("RewardWindow", root, {760, 360}, {0, 300});
  MB::Fill(*window->gameObject(), Engine::Color::white());
  auto* output = window->gameObject()->AddComponent<MissionOutputUI>();
  Engine::RectTransform* image = MB::Child("RewardImage", window, {200, 200}, {0, 60});
  output->rewardImage = image->gameObject()->AddComponent<Engine::Image>();
  // Reward pictures of other proportions are fitted into the 200 by 200 box without being
  // stretched.
  output->rewardImage->SetPreserveAspect(true);
  // A reward may come without a picture, so the image stays hidden until there is one to show.
  image->gameObject()->SetActive(false);
  output->titleText = Label("TitleText", window, "", {720, 100}, {0, -110}, 34);
  output->titleText->gameObject()->SetActive(false);
  window->gameObject()->SetActive(false);
  return output;
}

}  // namespace

void MissionUI::BuildTemplate(Engine::GameObject& root) {
  MB::Stretch(root);
  auto* panel = root.AddComponent<MissionUI>();
  Engine::RectTransform* frame = MB::StretchChild("MissionFrame", root.transform());
  MB::Fill(*frame->gameObject(), Engine::Color(0, 0, 0, 0.6f));
  auto* common = frame->gameObject()->AddComponent<MissionCommonUI>();
  Engine::RectTransform* window = MB::Child("Window", frame, {1200, 900});
  MB::Fill(*window->gameObject(), Engine::Color(0.96f, 0.96f, 0.96f, 1));
  Label("Title", window, "미션", {300, 90}, {-420, 400}, 44);
  // The group has to exist before the tabs, since BuildTab joins each one to it.
  auto* group = window->gameObject()->AddComponent<Engine::ToggleGroup>();
  const char* captions[] = {"일일", "도전", "시즌"};
  // The position in toggles stands for the mission type: 0 daily, 1 challenge, 2 season, the same
  // order as the codes 6701 to 6703. Reordering the captions alone would put a wrong name over a
  // list.
  for (int i = 0; i < 3; ++i) common->toggles.emplace_back(BuildTab(window, captions[i], i, group));
  common->contentsUI = BuildContents(window);
  common->backButton = MB::MakeButton("CloseButton", window, "닫기", {180, 90}, {480, 400});
  // The frame starts hidden apart from the root, so the panel can be active without covering the
  // screen.
  frame->gameObject()->SetActive(false);
  panel->commonUI = common;
  // The reward window is a sibling of the frame, not a child, so it can appear while the frame is
  // closed. Being added last, it is also drawn over the frame.
  panel->outputUI = BuildRewardWindow(root.transform());
  root.SetActive(false);
}

}  // namespace Plimora
