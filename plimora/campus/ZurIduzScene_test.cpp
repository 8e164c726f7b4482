/*
 * Loads the campus scenes through the scene manager, waits until the area object or the floor
 * indicator is up, and then looks up named objects in the running scene. Stairs are judged by the
 * layout data instead: the portal nodes are read from the same layout path the scene is built
 * from, and their "moveTo" fields are compared with a table. Only the last test goes in through a
 * door and walks into a trigger, so it covers the move between areas as well as the finished
 * scene.
 */
#include "plimora/campus/ZurIduzScene.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/physics/Physics.h"
#include "plimora/campus/FeedBackBtn.h"
#include "plimora/campus/RndPlay.h"
#include "plimora/campus/RndPlayFeedBack.h"
#include "plimora/campus/ZurIduzNaviUI.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {
namespace {

class ZurIduzSceneTest : public Testing::ZurIduzTest {};

// Each campus scene as the shipped client builds it: its area object of the right names, a spawn
// setting standing on the floor, and stairs that lead where the area's neighbours are.
TEST_F(ZurIduzSceneTest, EachAreaSceneIsBuiltFromItsLayoutWithSpawnFloorAndStairs) {
  // Keys are areas, values the exact "moveTo" names their portals carry. An empty set, as for the
  // business centre, demands that the layout holds no portal.
  const std::map<ParkArea, std::set<std::string>> stairs = {
      {ParkArea::Outside, {"F1"}},        {ParkArea::F1, {"Outside", "F2", "SecretRoom"}},
      {ParkArea::F2, {"F1", "F3"}},       {ParkArea::F3, {"F2", "F4"}},
      {ParkArea::F4, {"F3", "F5"}},       {ParkArea::F5, {"F4"}},
      {ParkArea::BusinessCenter, {}},     {ParkArea::SecretRoom, {"F1"}},
  };
  for (const auto& [area, leadsTo] : stairs) {
    const ParkAreaNames names = ParkAreaNamesOf(area);
    SCOPED_TRACE(std::string(names.scene));
    Engine::SceneManager::LoadScene(std::string(names.scene));
    // Loading takes frames, so the pointer to the area object is fetched only after this wait, and
    // again in each round.
    ASSERT_TRUE(TickUntil([&] { return Active() == names.scene && ZurIduz::Current(); }));
    const ZurIduz* park = ZurIduz::Current();
    EXPECT_EQ(park->CurrentSceneName(), names.scene);
    EXPECT_EQ(park->DefaultSessionName(), names.session);
    Engine::GameObject* spawn = Engine::GameObject::Find("SpawnSetting");
    ASSERT_TRUE(spawn && spawn->GetComponent<SpawnSetting>());
    // The ray starts 2 above the spawn and runs 3 down, so it ends 1 below it: a spawn at height 0
    // needs a collider between 2 and -1.
    EXPECT_TRUE(Engine::Physics::Raycast(spawn->transform()->position() + Engine::Vector3(0, 2, 0),
                                         Engine::Vector3::down(), 3))
        << "the spawn stands on a floor";
    std::set<std::string> found;
    const std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(ZurIduzScene::LayoutOf(area).c_str());
    ASSERT_TRUE(layout);
    for (const Engine::PlaceNode& node : layout->nodes())
      if (node.blueprint == ZurIduzScene::kPortal) {
        // What is tested is whether the optional holds a value, so the area's own number plays no
        // part.
        EXPECT_TRUE(ZurIduzScene::AreaOfField(node.Field("moveTo"))) << node.name;
        found.emplace(node.Field("moveTo"));
      }
    // Comparing whole sets fails on a missing destination as well as on an extra one. Two portals
    // to the same area count once.
    EXPECT_EQ(found, leadsTo);
  }
}

// The 1st floor's lobby stands the document board, and its restaurant the feedback point of its board.
TEST_F(ZurIduzSceneTest, TheFirstFloorStandsTheDocumentBoardAndTheRestaurantsFeedbackPoint) {
  Engine::SceneManager::LoadScene(std::string(ParkAreaNamesOf(ParkArea::F1).scene));
  ASSERT_TRUE(TickUntil([&] { return ZurIduz::Current() && ZurIduz::Current()->CurrentSceneName() == "NQ_R&D_1F"; }));
  Engine::GameObject* board = Engine::GameObject::Find("RndPlayBoard");
  ASSERT_TRUE(board && board->GetComponent<RndPlay>());
  // The board must come with its UI reference already set, not just with the component.
  EXPECT_TRUE(board->GetComponent<RndPlay>()->_rndPlayUI);
  Engine::GameObject* point = Engine::GameObject::Find("RestaurantFeedback");
  ASSERT_TRUE(point && point->GetComponent<FeedBackBtn>());
  EXPECT_EQ(point->GetComponent<FeedBackBtn>()->_feedBackTarget, FeedBackBtn::FeedbackTarget::Restaurant);
  // Only the direct parent is compared, so a node put between the restaurant and the point would
  // fail here.
  EXPECT_EQ(point->transform()->parent()->gameObject()->name(), "NorthRestaurant");
}

// The 2nd floor's cafe holds its menu board, its order counter and the feedback point of the cafe's board.
TEST_F(ZurIduzSceneTest, TheSecondFloorsCafeHoldsItsBoardCounterAndFeedbackPoint) {
  Engine::SceneManager::LoadScene(std::string(ParkAreaNamesOf(ParkArea::F2).scene));
  ASSERT_TRUE(TickUntil([&] { return ZurIduz::Current() && ZurIduz::Current()->CurrentSceneName() == "NQ_R&D_2F"; }));
  for (const char* name : {"CafeMenuBoard", "CafeCounter", "CafeFeedback"}) {
    SCOPED_TRACE(name);
    Engine::GameObject* made = Engine::GameObject::Find(name);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform()->parent()->gameObject()->name(), "Cafe");
  }
  // The loop's assertion has already ended the test if this object is missing, so the lookup can
  // be followed without another check.
  EXPECT_EQ(Engine::GameObject::Find("CafeFeedback")->GetComponent<FeedBackBtn>()->_feedBackTarget,
            FeedBackBtn::FeedbackTarget::Cafe);
}

// The floor indicator of each area lights its own floor; the first floor has no text of its own.
TEST_F(ZurIduzSceneTest, EachAreasFloorIndicatorLightsItsFloor) {
  for (ParkArea area : {ParkArea::F1, ParkArea::F2, ParkArea::F3, ParkArea::F4, ParkArea::F5, ParkArea::BusinessCenter}) {
    const ParkAreaNames names = ParkAreaNamesOf(area);
    SCOPED_TRACE(std::string(names.scene));
    Engine::SceneManager::LoadScene(std::string(names.scene));
    ASSERT_TRUE(TickUntil([&] { return Active() == names.scene && ZurIduzNaviUI::Instance(); }));
    // One more frame runs after the instance appears, before colours and marker are read.
    engine.Frames(1);
    const ZurIduzNaviUI& navi = *ZurIduzNaviUI::Instance();
    // Joins the white texts, so two lit floors would give something like "2F3F" and match no
    // expected value.
    std::string lit;
    for (const Engine::Ref<Engine::Text>& text : navi._floorTexts)
      if (text->color() == Engine::Color::white()) lit += text->text();
    // The enum's number doubles as the floor number: F3 is 3 and gives "3F". The business centre
    // has its own caption, and F1 expects nothing lit.
    EXPECT_EQ(lit, area == ParkArea::F1 ? "" : area == ParkArea::BusinessCenter ? "BC" : std::to_string(static_cast<int>(area)) + "F");
    EXPECT_EQ(navi._currentFloorImg->gameObject()->activeSelf(), area != ParkArea::F1) << "no marker where nothing is lit";
    if (area == ParkArea::F3) {
      const Engine::Vector2 marker = navi._currentFloorImg->anchoredPosition();
      // The marker is compared with the text's parent, not the text, whose own anchored position
      // is relative to that parent. Index 1 is the third floor's entry.
      EXPECT_EQ(marker, navi._floorTexts[1]->transform()->parent()->GetComponent<Engine::RectTransform>()->anchoredPosition());
    }
  }
}

// Walking onto a floor's stairs moves to the next floor.
TEST_F(ZurIduzSceneTest, TheStairsTriggerTheMoveToTheAreaTheyName) {
  // Goes in by the door instead of loading the scene directly, since the test later asks the mover
  // which area it is in.
  PlaceDoor({0, 0, 5})->MoveToParkArea(ParkArea::F2);
  ASSERT_TRUE(InArea("PARK_2F", "NQ_R&D_2F"));
  Engine::GameObject* up = Engine::GameObject::Find("StairsUp");
  ASSERT_NE(up, nullptr);
  WalkInto(up->GetComponent<TriggerArea>());
  // Read before the wait below, so the mover must name the new area without the help of that wait.
  EXPECT_EQ(ZurIduz_tp::Instance()->CurrentArea(), ParkArea::F3);
  EXPECT_TRUE(InArea("PARK_3F", "NQ_R&D_3F"));
}

}  // namespace
}  // namespace Plimora
