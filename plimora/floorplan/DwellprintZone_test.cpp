/*
 * Walks a tagged player in and out of a built zone and checks when the mole and the action button
 * show. The length of the talk is set per test, since its end is what brings the button. Physics,
 * dialog and button all need frames, so the helpers step the engine up to a limit and report
 * whether the state was reached.
 */
#include "plimora/floorplan/DwellprintZone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIDriver.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/floorplan/DwellprintBlueprints.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/ui/ScreenUITesting.h"
#include "plimora/world/DialogNPCTalkPlayer.h"
#include "plimora/world/DialogNPCTalkContents.h"

namespace Plimora {
namespace {

class DwellprintZoneTest : public UI::Testing::ScreenUITest {
 protected:
  // The dialog and flow templates are registered before the zone is activated. The player starts
  // outside at height 40, so entering is always a step of the test itself.
  void SetUp() override {
    ScreenUITest::SetUp();
    NPCDialogUI::RegisterTemplate();
    DwellprintBlueprints::Register();
    zone = DwellprintBlueprints::BuildZone(nullptr);
    zone->gameObject()->SetActive(true);
    Engine::GameObject* walker = Engine::GameObject::Create("Player");
    walker->SetTag(TriggerArea::kPlayerColliderTag);
    walker->transform()->SetPosition(kOutside);
    walker->AddComponent<Engine::BoxCollider>();
    player = walker->AddComponent<Engine::Rigidbody>();
    // Kinematic, so the body goes where MovePosition sends it and doesn't fall into the zone by
    // gravity.
    player->SetIsKinematic(true);
    engine.Frames(1);
  }
  void TearDown() override {
    // The live flow is held in a static reference and would otherwise carry over into the next
    // test.
    DwellprintManager::DestroyDwellprintManager();
    ScreenUITest::TearDown();
  }
  // The mole's talk with that many lines, as the app's talk data gives it.
  static void GiveTalk(int lines) {
    Engine::Resources::RegisterAsset(DialogNPCTalkPlayer::EventTalkPath("buildNPC", "00001"), [lines] {
      auto talk = std::make_shared<DialogNPCTalkContents>();
      talk->npcName = "buildNPC";
      talk->talkContents.push_back({});
      for (int i = 0; i < lines; ++i) talk->talkContents.back().contents.push_back("line " + std::to_string(i));
      return lines > 0 ? talk : nullptr;
    });
  }
  // Returns false if the zone's flag hasn't changed within 100 frames, so callers must assert the
  // result.
  bool Walk(Engine::Vector3 to, bool inside) {
    player->MovePosition(to);
    return engine.FramesUntil([&] { return zone->IsPlayerInZone() == inside; }, 100);
  }
  UI::ActionUIButton* Button() { return Strip()->Item(DwellprintZone::DwellprintButtonName); }
  bool ButtonShown() { return Button() && Button()->gameObject()->activeSelf(); }
  // Taps every line the mole says, waiting (bounded) for each next one.
  int TapThroughTalk() {
    int taps = 0;
    auto open = [] { return NPCDialogUI::Current() && !NPCDialogUI::Current()->IsClosed(); };
    // Ends when no dialog has been open for 60 frames. The cap of 10 taps keeps a talk that never
    // closes from hanging the test, and gives a count that no case expects.
    while (taps < 10 && engine.FramesUntil(open, 60)) {
      EXPECT_TRUE(Engine::UIDriver::Click(NPCDialogUI::Current()->_panelButton->gameObject()));
      ++taps;
    }
    return taps;
  }

  static constexpr Engine::Vector3 kOutside{0, 40, 0};
  DwellprintZone* zone = nullptr;
  Engine::Rigidbody* player = nullptr;
};

// The button must wait for the last line: the two-line talk takes two taps before it shows. Both
// cases use the same zone, so the second also proves that leaving resets it.
TEST_F(DwellprintZoneTest, TheButtonFollowsTheTalkAndLeavingTakesItAndTheMoleAway) {
  const struct Case {
    const char* name;
    int lines;
  } cases[] = {{"a one-line talk", 1}, {"a two-line talk", 2}};
  EXPECT_FALSE(zone->_mole->gameObject()->activeSelf()) << "hidden until someone comes";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GiveTalk(c.lines);
    ASSERT_TRUE(Walk({0, 0, 0}, true));
    EXPECT_TRUE(zone->_mole->gameObject()->activeSelf());
    EXPECT_TRUE(zone->_mole->IsAppear());
    ASSERT_NE(NPCDialogUI::Current(), nullptr);
    EXPECT_EQ(NPCDialogUI::Current()->NpcName(), "buildNPC");
    EXPECT_FALSE(ButtonShown()) << "not while the mole talks";
    EXPECT_EQ(TapThroughTalk(), c.lines);
    ASSERT_TRUE(engine.FramesUntil([&] { return ButtonShown(); }, 100));
    ASSERT_NE(zone->_guideHandler, nullptr) << "the button's own guide";
    ASSERT_TRUE(Walk(kOutside, false));
    EXPECT_FALSE(zone->_mole->IsAppear());
    EXPECT_FALSE(ButtonShown());
  }
}

// The talk keeps going after the player has walked off, and its last tap still calls back into the
// zone, which must then ignore it.
TEST_F(DwellprintZoneTest, ATalkEndingAfterThePlayerLeftShowsNoButtonOutside) {
  GiveTalk(1);
  ASSERT_TRUE(Walk({0, 0, 0}, true));
  ASSERT_NE(NPCDialogUI::Current(), nullptr);
  ASSERT_TRUE(Walk(kOutside, false));
  EXPECT_EQ(TapThroughTalk(), 1);
  engine.Frames(30);
  EXPECT_FALSE(ButtonShown());
  // Coming back still offers it.
  ASSERT_TRUE(Walk({0, 0, 0}, true));
  EXPECT_EQ(TapThroughTalk(), 1);
  EXPECT_TRUE(engine.FramesUntil([&] { return ButtonShown(); }, 100));
}

// The talk's end is what offers the button: without its data nothing does.
TEST_F(DwellprintZoneTest, WithoutTheTalkTheMoleAppearsButOffersNothing) {
  GiveTalk(0);
  ASSERT_TRUE(Walk({0, 0, 0}, true));
  EXPECT_TRUE(zone->_mole->IsAppear());
  engine.Frames(30);
  EXPECT_FALSE(ButtonShown());
}

// The second visit takes the click action through another round of being removed and added, and a
// click must still leave exactly one flow.
TEST_F(DwellprintZoneTest, TheButtonStartsOneTwinHomeFlowPerClickAlsoAfterComingBack) {
  GiveTalk(1);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_TRUE(Walk({0, 0, 0}, true));
    EXPECT_EQ(TapThroughTalk(), 1);
    ASSERT_TRUE(engine.FramesUntil([&] { return ButtonShown(); }, 100));
    ASSERT_TRUE(Engine::UIDriver::Click(Button()->button->gameObject()));
    engine.Frames(1);
    EXPECT_EQ(Engine::FindObjectsOfType<DwellprintManager>().size(), 1u);
    DwellprintManager::DestroyDwellprintManager();
    engine.Frames(1);
    ASSERT_TRUE(Walk(kOutside, false));
  }
}

// Init gives up before it adds the trigger handlers, so the flag stays false although the player
// stands inside the volume.
TEST_F(DwellprintZoneTest, AZoneWithoutAMoleBindsNothing) {
  GiveTalk(0);
  Engine::GameObject* bare = Engine::GameObject::Create("BareZone");
  // Inactive until the collider, the tags and the position are set, since waking runs Init.
  bare->SetActive(false);
  bare->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  auto* lonely = bare->AddComponent<DwellprintZone>();
  lonely->_isDetectingWithTags = true;
  lonely->_tagsToDetect = {TriggerArea::kPlayerColliderTag};
  bare->transform()->SetPosition({0, -40, 0});
  bare->SetActive(true);
  player->MovePosition({0, -40, 0});
  engine.Frames(20);
  EXPECT_FALSE(lonely->IsPlayerInZone());
  EXPECT_FALSE(ButtonShown());
}

}  // namespace
}  // namespace Plimora
