/*
 * Checks the mission panel through its blueprint, with button clicks and engine frames. The first
 * test opens the panel directly and follows it through paging, state changes and closing; the
 * second reaches it through the overlay's mission button. Both define their missions and points
 * before calling LoadedManager. A frame runs after a state change, because the panel redraws its
 * tags in LateUpdate.
 */
#include "plimora/education/MyClassMissionInfoUI.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/education/ClassMissionTesting.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PanelBlueprints.h"

namespace Plimora::Testing {
namespace {

class MyClassMissionInfoUITest : public ClassMissionTest {
 protected:
  // The panel as it ships, on the class's overlay.
  MyClassMissionInfoUI* OpenPanel() {
    // Registered first, so that the lookup by path can find the blueprint. If it is still missing,
    // the nullptr returned stops the test at its ASSERT_NE.
    UI::PanelBlueprints::Register();
    Engine::GameObject* blueprint = Engine::Blueprints::Get("Blueprints/UI/Panel/MyClassMissionInfoUI");
    if (!blueprint) return nullptr;
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "OverlayCanvas", 3);
    auto* panel = Engine::Instantiate(blueprint, canvas->transform(), false)->GetComponent<MyClassMissionInfoUI>();
    engine.Frames(1);
    return panel;
  }
  // The shown tag's name, or "" for none.
  static std::string Tag(const MyClassMissionInfoUI& panel) {
    // The names of all active tags are joined, so two tags shown together would give "missioning"
    // and fail the comparison.
    std::string shown;
    const std::pair<const char*, const Engine::Ref<Engine::GameObject>*> tags[] = {
        {"mission", &panel._tagMission}, {"ing", &panel._tagIng}, {"complete", &panel._tagComplete}};
    for (const auto& [name, tag] : tags)
      if ((*tag)->activeSelf()) shown += name;
    return shown;
  }
  void Page(MyClassMissionInfoUI& panel, bool next) {
    UI::PageControllerV2& pages = *panel._pageController;
    // A failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_TRUE(Engine::UIDriver::Click((next ? pages.NextButton() : pages.PrevButton())->gameObject()));
  }
};

TEST_F(MyClassMissionInfoUITest, OneMissionAPageWithTheTagOfItsStateFollowingTheManager) {
  const int first = DefineMission("<b>횡단보도</b>");
  const int second = DefineMission("신호등");
  // Gets no start or end point below; the checks on the third page depend on that.
  const int unplayable = DefineMission("육교");
  // The ids cross: start 10 names end 11 and end 11 names start 10, and likewise for 20 and 21.
  StartPoint(10, first, 11);
  EndPoint(11, 10);
  StartPoint(20, second, 21);
  EndPoint(21, 20);
  ClassMissionManager* manager = LoadedManager();
  MyClassMissionInfoUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);

  EXPECT_EQ(panel->ViewMissionId(), first);
  EXPECT_EQ(panel->_missionName->text(), Engine::RichTextMarkup::Escape("<b>횡단보도</b>")) << "shown as typed";
  EXPECT_EQ(panel->_missionDescription->text(), Engine::RichTextMarkup::Escape("<b>횡단보도</b> 설명"));
  EXPECT_EQ(Tag(*panel), "mission");
  // The mission without points counts as a page too.
  EXPECT_EQ(panel->_pageController->TotalPageCount(), 3);

  ASSERT_NO_FATAL_FAILURE(Page(*panel, true));
  EXPECT_EQ(panel->ViewMissionId(), second);
  EXPECT_TRUE(Await(manager->StartMission(second)));
  // StartMission changes only the manager's side; the panel picks the new state up in this frame.
  engine.Frames(1);
  EXPECT_EQ(Tag(*panel), "ing") << "a state change shows at once";
  EXPECT_TRUE(Await(manager->CompleteMission(second)));
  engine.Frames(1);
  EXPECT_EQ(Tag(*panel), "complete");

  ASSERT_NO_FATAL_FAILURE(Page(*panel, true));
  EXPECT_EQ(panel->ViewMissionId(), unplayable);
  EXPECT_EQ(panel->_missionName->text(), "육교");
  EXPECT_EQ(Tag(*panel), "") << "a mission without its points is listed without a tag";

  panel->OnCloseUI();
  EXPECT_EQ(panel->ViewMissionId(), 0);
}

TEST_F(MyClassMissionInfoUITest, TheOverlaysMissionButtonOpensThePanelInAClassWithMissions) {
  std::shared_ptr<Engine::AssetBundle> bundle = UI::Testing::LoadDefaultBundle();
  ASSERT_NE(bundle, nullptr);
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "CrossSceneCanvas", 5);
  Engine::GameObject* overlay =
      Engine::Instantiate(Engine::Blueprints::Get(UI::PanelBlueprints::kScreenUIManager), canvas->transform(), false);
  Engine::Transform* button = overlay->transform()->Find("MissionButtonHolder/MissionButton");
  ASSERT_NE(button, nullptr);
  engine.Frames(1);
  EXPECT_FALSE(button->gameObject()->activeSelf()) << "no class yet";

  const int mission = DefineMission("횡단보도");
  StartPoint(10, mission, 11);
  EndPoint(11, 10);
  LoadedManager();
  // Gives the overlay a frame to notice the class before its button is checked and clicked.
  engine.Frames(1);
  ASSERT_TRUE(button->gameObject()->activeSelf());
  ASSERT_TRUE(Engine::UIDriver::Click(button->gameObject()));
  auto* panel = UI::PlimoraUIManager::Instance().FindUI<MyClassMissionInfoUI>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->ViewMissionId(), mission);
  bundle->Unload(true);
}

}  // namespace
}  // namespace Plimora::Testing
