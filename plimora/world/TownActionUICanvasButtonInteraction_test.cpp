/*
 * Drives interactions through their start, click and finish and checks which button shows, who
 * gets the click and what is left behind. A button goes to a row when the test has made one and to
 * the overlay's strip otherwise, so making or destroying a row is how a test picks the path. The
 * remaining tests cover the row's own extra buttons, instance and padding, the shops' panels, and
 * the creator markets, whose server state decides whether a button shows. Many steps run a frame
 * between showing a button and clicking it.
 */
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/ui/ScreenUITesting.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/CreatorMarketIndoor.h"
#include "plimora/world/CreatorMarketInteraction.h"
#include "plimora/world/CaldaneShopInteraction.h"
#include "plimora/world/FormalInteraction.h"
#include "plimora/world/GoodsInteraction.h"
#include "plimora/world/MiboPhotoShopInteraction.h"
#include "plimora/world/TivraGoodsShopInteraction.h"
#include "plimora/world/TrendShopInteraction.h"
#include "plimora/world/HomeInteraction.h"
#include "plimora/world/LeaderboardInteraction.h"
#include "plimora/ui/PlimoraUIDontDestoryPanelManager.h"
#include "plimora/world/WAirInteraction.h"
#include "plimora/world/MultipleChildInteractions.h"
#include "plimora/world/ShopInteractionBase.h"
#include "plimora/world/TownInteractionBtnGroup.h"
#include "plimora/world/TownRowTesting.h"

namespace Plimora {
namespace {

// Counts its clicks in place of opening a panel, so a test can tell which interaction was clicked
// and how often.
class Counter : public ShopInteractionBase {
 public:
  void OnButtonClicked() override { ++clicks; }
  int clicks = 0;
};

// Writes its calls into a list shared with others, which shows the order between them. The log
// pointer has to be set before the first start or finish.
class Logged : public InteractionBase {
 public:
  void OnStartInteraction() override { log->push_back(name + " start"); }
  void OnFinshInteraction() override { log->push_back(name + " finish"); }
  std::vector<std::string>* log = nullptr;
  std::string name;
};

class InteractionChainTest : public Testing::TownRowTest {
 protected:
  template <class T>
  T* Place(const char* name) {
    return Engine::GameObject::Create(name)->AddComponent<T>();
  }
  // Null counts as not shown, so a button that was never made and one that is hidden give the same
  // answer.
  static bool Shown(const UI::ActionUIButton* button) { return button && button->gameObject()->activeSelf(); }
  static bool Click(UI::ActionUIButton* button) { return button && Engine::UIDriver::Click(button->gameObject()); }
};

TEST_F(InteractionChainTest, AShopShowsBuyOnTheTownRowsMainButtonWhenThereIsARowElseOnTheStrip) {
  for (const bool withRow : {true, false}) {
    SCOPED_TRACE(withRow ? "row" : "strip");
    // Made before the interaction starts, since the row is looked up at the start.
    TownInteractionBtnGroup* row = withRow ? MakeRow() : nullptr;
    auto* shop = Place<Counter>("Shop");
    engine.Frames(1);
    shop->OnStartInteraction();
    // The strip finds a button by its name, while the row has one main button that takes on the
    // icon of the interaction.
    UI::ActionUIButton* shown = withRow ? row->InteractionButton() : Strip()->Item("Buy");
    EXPECT_EQ(shop->ActionUIButton(), shown);
    ASSERT_TRUE(Shown(shown));
    EXPECT_EQ(shown->Sprite(), UI::ActionUIButtonsData::GetButtonIcon("Buy"));
    if (withRow) {
      EXPECT_FALSE(Shown(Strip()->Item("Buy"))) << "not on the strip as well";
    }
    engine.Frames(1);
    ASSERT_TRUE(Click(shown));
    EXPECT_EQ(shop->clicks, 1);
    shop->OnFinshInteraction();
    EXPECT_FALSE(Shown(shown));
    // Shop and row are destroyed at once, so the second pass finds no row and really takes the
    // strip.
    Engine::DestroyImmediate(shop->gameObject());
    if (row) Engine::DestroyImmediate(row->gameObject());
    engine.Frames(1);
  }
}

TEST_F(InteractionChainTest, TheLastStartedInteractionOwnsTheMainButtonAlone) {
  TownInteractionBtnGroup* row = MakeRow();
  auto* first = Place<Counter>("First");
  auto* second = Place<Counter>("Second");
  engine.Frames(1);
  first->OnStartInteraction();
  // Starts while the first has not finished: the row has one main button, and the later start
  // replaces its icon and click.
  second->OnStartInteraction();
  engine.Frames(1);
  ASSERT_TRUE(Click(row->InteractionButton()));
  EXPECT_EQ(first->clicks, 0);
  EXPECT_EQ(second->clicks, 1);
}

TEST_F(InteractionChainTest, SwitchingOffAnInteractionThatIsNotStartedLeavesTheCurrentOnesButton) {
  TownInteractionBtnGroup* row = MakeRow();
  auto* idle = Place<Counter>("Idle");
  auto* current = Place<Counter>("Current");
  engine.Frames(1);
  current->OnStartInteraction();
  // This one never started, so switching it off must not hide a button that now belongs to another
  // interaction.
  idle->gameObject()->SetActive(false);
  EXPECT_TRUE(Shown(row->InteractionButton()));
  // Switching off a started interaction has to end it without a call to OnFinshInteraction, or its
  // button would stay on the row.
  current->gameObject()->SetActive(false);
  EXPECT_FALSE(Shown(row->InteractionButton())) << "switched off while started, it hides its button";
}

TEST_F(InteractionChainTest, TheRankingSpotOpensTheRankingOnItsTab) {
  MakeRow();
  auto* spot = Place<LeaderboardInteraction>("Ranking");
  // The number picks both the ranking and its toggle: 2 has to open LetsRun with rankingToggles[2]
  // on.
  spot->leaderboardType = 2;
  engine.Frames(1);
  spot->OnStartInteraction();
  EXPECT_EQ(spot->ActionUIButton()->Sprite(), UI::ActionUIButtonsData::GetButtonIcon("Watch"));
  engine.Frames(1);
  ASSERT_TRUE(Click(spot->ActionUIButton()));
  auto* ranking = ui().PeekUI<LeaderboardUI>();
  ASSERT_NE(ranking, nullptr);
  EXPECT_TRUE(ranking->gameObject()->activeSelf());
  engine.Frames(1);  // the tab switches at the end of the frame that follows the opening
  EXPECT_EQ(ranking->CurrentRankingType(), LeaderboardTypes::LetsRun);
  EXPECT_TRUE(ranking->rankingToggles[2]->isOn());
}

TEST_F(InteractionChainTest, TheHomeTwinGuideIsMadeOnceShownOnceADayAndHiddenWhenThePlayerLeaves) {
  auto* home = Place<HomeInteraction>("HomeEntrance");
  engine.Frames(1);
  home->OnStartInteraction();
  UI::ActionUIButton* button = Strip()->Item("Dwellprint");
  ASSERT_TRUE(Shown(button)) << "no row: on the strip";
  UI::ActionUIButtonGuideHandler* guide = button->GuideHandler();
  ASSERT_NE(guide, nullptr);
  // The guide fades in, so up to 200 frames are allowed and past half visible is enough.
  ASSERT_TRUE(engine.FramesUntil([&] { return guide->guideCanvas->alpha() > 0.5f; }, 200));
  EXPECT_EQ(guide->_guideText->text(), "우리집과 똑같은 웬들 홈을\n만들 수 있어요");
  home->OnFinshInteraction();
  // No frame runs between leaving and this check, so the guide has to vanish at once and not fade
  // out.
  EXPECT_EQ(guide->guideCanvas->alpha(), 0) << "leaving hides it";
  EXPECT_FALSE(Shown(button));
  home->OnStartInteraction();
  // Gives a second showing time to appear before the check that there is none.
  engine.Frames(100);
  EXPECT_EQ(guide->guideCanvas->alpha(), 0) << "not a second time today";
}

TEST_F(InteractionChainTest, TheShuttleBubbleShowsEveryTimeThePlayerArrives) {
  auto* shuttle = Place<WAirInteraction>("Shuttle");
  engine.Frames(1);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    shuttle->OnStartInteraction();
    UI::ActionUIButtonGuideHandler* guide = Strip()->Item("MoveTown")->GuideHandler();
    ASSERT_TRUE(engine.FramesUntil([&] { return guide->guideCanvas->alpha() > 0.5f; }, 200));
    EXPECT_EQ(guide->_guideText->text(), WAirInteraction::kGuideText);
    shuttle->OnFinshInteraction();
    // Hides the bubble by hand, so that the alpha found on the second visit comes from a new
    // showing and not from the first one.
    guide->HideGuide();
  }
}

// The client makes the overlay on the scene's own canvas after the scene's objects have woken: a
// shuttle that looked the strip up as it woke had none and never showed its button.
TEST_F(InteractionChainTest, AnInteractionWakingWithItsSceneFindsTheStripWhenItShowsItsButton) {
  // Removes the panel manager the fixture has set up, so that the strip can come only from the
  // overlay made with the new scene.
  UI::PlimoraUIDontDestoryPanelManager::DestroyInstance();
  engine.Frames(1);
  // Capturing starts before the load, so a warning logged while the scene builds is counted.
  Engine::LogCapture log;
  WAirInteraction* shuttle = nullptr;
  // The shuttle is made inside the scene's build, so it wakes before that scene has an overlay.
  Load("ShuttleTown", [&] { shuttle = Place<WAirInteraction>("Shuttle"); });
  engine.Frames(1);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << "nothing is asked of the overlay while the scene builds";
  shuttle->OnStartInteraction();
  engine.Frames(1);
  EXPECT_TRUE(Shown(shuttle->ActionUIButton())) << "on the strip of the scene's own overlay";
  shuttle->OnFinshInteraction();
  EXPECT_FALSE(Shown(shuttle->ActionUIButton()));
}

// Calls the click directly, without a start or a button, and takes the logged request as proof.
// For TrendShopUI the warning has to contain UI(TrendShopUI), so a counter that asks for another
// panel fails.
template <class Shop>
void ExpectOpens(const char* panel) {
  SCOPED_TRACE(panel);
  auto* shop = Engine::GameObject::Create("Counter")->AddComponent<Shop>();
  Engine::LogCapture log;
  shop->OnButtonClicked();
  // These shops' templates come with the shop's own work: the request for the named panel is what shows.
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, std::string("UI(") + panel + ")"));
  Engine::DestroyImmediate(shop->gameObject());
}

TEST_F(InteractionChainTest, EachShopCounterAsksForItsOwnPanel) {
  ExpectOpens<TrendShopInteraction>("TrendShopUI");
  ExpectOpens<TivraGoodsShopInteraction>("TivraGoodsShop");
  ExpectOpens<CaldaneShopInteraction>("TivraCaldane");
  ExpectOpens<MiboPhotoShopInteraction>("MiboPhotoShopUI");
}

TEST_F(InteractionChainTest, GoodsShowTheirButtonsAndHideTheReplayButtonWhileCurrent) {
  auto* goods = Place<GoodsInteraction>("Goods");
  goods->_interactionButton = Place<ObjectButton>("Balloon");
  goods->_uiInteractionButton = UI::UIBuild::MakeButton("Info", overlay->transform(), "i", {50, 50}, {0, 0});
  // Active when made, so the check after the start shows that the start hid it.
  goods->_videoReplayButton = Engine::GameObject::Create("Replay");
  goods->OnStartInteraction();
  EXPECT_FALSE(goods->_videoReplayButton->activeSelf());
  EXPECT_TRUE(goods->_interactionButton->gameObject()->activeSelf());
  EXPECT_TRUE(goods->_uiInteractionButton->gameObject()->activeSelf());
  goods->OnFinshInteraction();
  EXPECT_FALSE(goods->_interactionButton->gameObject()->activeSelf());
  EXPECT_FALSE(goods->_uiInteractionButton->gameObject()->activeSelf());
  EXPECT_FALSE(goods->_videoReplayButton->activeSelf()) << "the replay button is not brought back";
}

TEST_F(InteractionChainTest, WorldCanvasesShowWhileCurrentAndAFinishedOneTakesItsClickOffEveryButton) {
  Counter* shop = nullptr;
  Engine::Canvas* canvas = nullptr;
  Engine::GameObject* object = Engine::GameObject::Create("Shop");
  canvas = Engine::UITestScene::MakeCanvas(400, 200, "ShopCanvas", 0);
  canvas->transform()->SetParent(object->transform());
  for (const char* name : {"A", "B"}) UI::UIBuild::MakeButton(name, canvas->transform(), name, {50, 50}, {0, 0});
  // Switched off before the component is added, so that waking waits until the canvas list is
  // filled. Woken earlier, the shop would find no buttons and hide no canvas.
  object->SetActive(false);
  shop = object->AddComponent<Counter>();
  shop->canvases = {canvas};
  object->SetActive(true);  // wakes: finds the buttons, hides the canvas
  ASSERT_EQ(shop->buttons.size(), 2u);
  EXPECT_FALSE(canvas->gameObject()->activeSelf());
  shop->OnStartInteraction();
  shop->OnStartInteraction();  // a second start adds no second listener
  EXPECT_TRUE(canvas->gameObject()->activeSelf());
  for (auto& button : shop->buttons) button->onClick.Invoke();
  // Two buttons with one listener each give 2 clicks. Listeners doubled by the second start would
  // give 4.
  EXPECT_EQ(shop->clicks, 2);
  shop->OnFinshInteraction();
  EXPECT_FALSE(canvas->gameObject()->activeSelf());
  // Invoke runs the listeners even though the canvas is hidden, so an unchanged count proves that
  // the listeners were taken off and not just put out of sight.
  for (auto& button : shop->buttons) button->onClick.Invoke();
  EXPECT_EQ(shop->clicks, 2);
}

TEST_F(InteractionChainTest, ChildrenAndFormalListsRunInOrder) {
  std::vector<std::string> log;
  auto* parent = Place<MultipleChildInteractions>("Group");
  for (const char* name : {"first", "second"}) {
    auto* child = Place<Logged>(name);
    child->log = &log;
    child->name = name;
    // The order of this list is the order the children run in.
    parent->_interactions.emplace_back(child);
  }
  auto* formal = Place<FormalInteraction>("Formal");
  formal->OnStartInteractionListener.AddListener([&] { log.push_back("formal start"); });
  formal->OnFinishInteractionListener.AddListener([&] { log.push_back("formal finish"); });
  parent->OnStartInteraction();
  // The finish runs first to last as the start does, not in reverse.
  parent->OnFinshInteraction();
  formal->OnStartInteraction();
  formal->OnFinshInteraction();
  EXPECT_EQ(log, (std::vector<std::string>{"first start", "second start", "first finish", "second finish",
                                           "formal start", "formal finish"}));
}

TEST_F(InteractionChainTest, ExtraButtonsAreKeyedByIconAndASecondRequestIsIgnored) {
  TownInteractionBtnGroup* row = MakeRow();
  const auto capture = UI::ActionUIButtonsData::GetButtonIcon("Capture");
  int first = 0, second = 0;
  row->AddInteractionBtn(capture, [&] { ++first; });
  // The same icon again: it neither adds a button nor replaces the click, so the first handler
  // gets the click below and the second stays at 0.
  row->AddInteractionBtn(capture, [&] { ++second; });
  // Looked up under CaptureIcon, not under Capture, the name the icon was fetched by.
  UI::ActionUIButton* extra = row->ExtraButton("CaptureIcon");
  ASSERT_NE(extra, nullptr);
  EXPECT_NE(extra, row->InteractionButton());
  EXPECT_EQ(extra->transform()->parent(), row->transform());
  engine.Frames(1);
  ASSERT_TRUE(Click(extra));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  row->RemoveInteractionButton(capture);
  engine.Frames(1);
  EXPECT_EQ(row->ExtraButton("CaptureIcon"), nullptr);
  // One child is left, so the extra button's object is gone from the row and not just its entry.
  EXPECT_EQ(row->transform()->childCount(), 1);
}

TEST_F(InteractionChainTest, ARowWithoutAMainButtonLogsAndIgnoresTheRequest) {
  TownInteractionBtnGroup* row = MakeRow();
  // Leaves the row without a button to show. The request has to end in the log without touching
  // the missing button.
  row->_interactionBtn = nullptr;
  Engine::LogCapture log;
  row->ShowInteractionBtn(nullptr, [] {});
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, TownInteractionBtnGroupBase::kNoMainButtonError));
}

TEST_F(InteractionChainTest, AnyRowIsTheBaseInstanceButOnlyTheTownsIsTheTownInstance) {
  auto* generic = MakeRow<TownInteractionBtnGroupBase>();
  EXPECT_EQ(TownInteractionBtnGroupBase::Instance(), generic);
  // The generic row must not pass for the town's: code that asks for the town's row gets null
  // here.
  EXPECT_EQ(TownInteractionBtnGroup::Instance(), nullptr);
  // No frame runs before the next check, so the instance has to be given up as the row is
  // destroyed.
  Engine::DestroyImmediate(generic->gameObject());
  EXPECT_EQ(TownInteractionBtnGroupBase::Instance(), nullptr);
  auto* town = MakeRow();
  EXPECT_EQ(TownInteractionBtnGroup::Instance(), town);
  EXPECT_EQ(TownInteractionBtnGroupBase::Instance(), town);
}

TEST_F(InteractionChainTest, TheRowLeavesRoomForTheJumpButtonOfTheStoredLayout) {
  // Layouts 0, 1 and 2 leave 443 on the right, and 3 leaves 166.
  for (const auto& [layout, padding] : {std::pair{0, 443}, {1, 443}, {2, 443}, {3, 166}}) {
    SCOPED_TRACE(layout);
    // Stored before the row is made, because the row takes its padding from the layout when it
    // starts.
    SetLayout(layout);
    TownInteractionBtnGroup* row = MakeRow();
    engine.Frames(1);  // it starts
    EXPECT_EQ(row->_interactionBtnRoot->padding().right, padding);
    Engine::DestroyImmediate(row->gameObject());
  }
}

TEST_F(InteractionChainTest, ACreatorMarketShowsItsButtonOnlyWhileItsMarketIsOpen) {
  using Types = CreatorMarketNPC::CreatorMarketTypes;
  // In the first four cases the other market has the opposite state, so reading the wrong one
  // fails: an Item market under Inspect stays hidden although furniture is Normal. The last type,
  // 7, is neither market: it has no button and no panel name, even with both open.
  const struct {
    Types type;
    ServerStatusCodes item, furniture;
    bool shown;
    const char* panel;
  } cases[] = {{Types::Item, ServerStatusCodes::Normal, ServerStatusCodes::Stop, true, "CreatorItemMarketShopUI"},
               {Types::Item, ServerStatusCodes::Inspect, ServerStatusCodes::Normal, false, "CreatorItemMarketShopUI"},
               {Types::Furniture, ServerStatusCodes::Stop, ServerStatusCodes::Normal, true,
                "CreatorFurnitureMarketShopUI"},
               {Types::Furniture, ServerStatusCodes::Normal, ServerStatusCodes::None, false,
                "CreatorFurnitureMarketShopUI"},
               {static_cast<Types>(7), ServerStatusCodes::Normal, ServerStatusCodes::Normal, false, ""}};
  // One row serves all the cases, so each has to leave the main button hidden for the next.
  TownInteractionBtnGroup* row = MakeRow();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << MemberName(c.item) << " "
                                    << MemberName(c.furniture));
    auto* indoor = Engine::GameObject::Create("CreatorMarket")->AddComponent<CreatorMarketIndoor>();
    indoor->SetCreatorItemMarketServerState(c.item);
    indoor->SetCreatorFurnitureMarketServerState(c.furniture);
    // Nothing but this nesting, indoor over NPC over counter, ties the market to its type and its
    // server states.
    Engine::GameObject* npcObject = Engine::GameObject::Create("CreatorNPC", indoor->transform());
    auto* npc = npcObject->AddComponent<CreatorMarketNPC>();
    npc->creatorMarketType = c.type;
    Engine::GameObject* spot = Engine::GameObject::Create("Counter", npcObject->transform());
    auto* market = spot->AddComponent<CreatorMarketInteraction>();
    market->OnStartInteraction();
    EXPECT_EQ(Shown(row->InteractionButton()), c.shown);
    // The panel name follows the market's type alone, so it is expected for a closed market as
    // well.
    EXPECT_EQ(market->ShopPanelName(), c.panel);
    market->OnFinshInteraction();
    EXPECT_FALSE(Shown(row->InteractionButton()));
    // Destroyed at once, so the next case does not run beside this one's indoor and its states.
    Engine::DestroyImmediate(indoor->gameObject());
  }

  // The market closes for inspection while the player stands at it.
  auto* indoor = Engine::GameObject::Create("CreatorMarket")->AddComponent<CreatorMarketIndoor>();
  indoor->SetCreatorItemMarketServerState(ServerStatusCodes::Normal);
  auto* npc = Engine::GameObject::Create("CreatorNPC", indoor->transform())->AddComponent<CreatorMarketNPC>();
  npc->creatorMarketType = Types::Item;
  auto* market = Engine::GameObject::Create("Counter", npc->transform())->AddComponent<CreatorMarketInteraction>();
  market->OnStartInteraction();
  ASSERT_TRUE(Shown(row->InteractionButton()));
  // The finish now finds the market closed. It has to hide the button all the same, since the
  // start has already shown it.
  indoor->SetCreatorItemMarketServerState(ServerStatusCodes::Inspect);
  market->OnFinshInteraction();
  EXPECT_FALSE(Shown(row->InteractionButton())) << "no button is left behind";
  Engine::DestroyImmediate(indoor->gameObject());
}

}  // namespace
}  // namespace Plimora
