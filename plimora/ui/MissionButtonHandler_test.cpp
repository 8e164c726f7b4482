/*
 * Builds a small overlay with a hidden mission panel and a button under a handler, then checks the
 * two halves of the handler: its per-frame decision to show the button, and its click. Missions
 * are handed straight to the manager through OnMissionsLoaded, so the tests need no backend.
 */
#include "plimora/ui/MissionButtonHandler.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/education/MyClassMissionInfoUI.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class MissionButtonHandlerTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("RoadEducationTown", [this] {
      SceneCanvas("OverlayCanvas", 2, [this](Engine::Transform* canvas) {
        panel = PanelUnder<MyClassMissionInfoUI>(canvas, "MyClassMissionInfoUI", false);
        Engine::RectTransform* holder = UIBuild::Child("MissionButtonHolder", canvas, {100, 100}, {800, 200});
        button = UIBuild::MakeButton("MissionButton", holder, "", {100, 100});
        // Added after the button, because the handler looks for a button among its children when
        // it wakes.
        holder->gameObject()->AddComponent<MissionButtonHandler>();
      });
    });
  }

  MyClassMissionInfoUI* panel = nullptr;
  Engine::Button* button = nullptr;
};

TEST_F(MissionButtonHandlerTest, TheButtonShowsExactlyWhileTheTownHasLoadedMissions) {
  EXPECT_FALSE(button->gameObject()->activeSelf()) << "hidden when it wakes";
  RoadEducationTown* town = nullptr;
  ClassMissionManager* manager = nullptr;
  const ClassMission mission{7, "횡단보도 건너기", "초록불에 건너요", ClassMission::States::Mission};
  // The steps build on one another and must stay in this order: town and manager are filled in by
  // earlier steps and used by later ones.
  struct Step {
    const char* what;
    std::function<void()> change;
    bool shown;
  } const steps[] = {
      {"no education town", [] {}, false},
      {"a town without a manager",
       [&] { town = Engine::GameObject::Create("Town")->AddComponent<RoadEducationTown>(); }, false},
      {"a manager still loading",
       [&] {
         manager = town->gameObject()->AddComponent<ClassMissionManager>();
         town->SetClassMissionManager(manager);
       },
       false},
      {"loaded without missions", [&] { manager->OnMissionsLoaded({}); }, false},
      {"loaded with a mission", [&] { manager->OnMissionsLoaded({mission}); }, true},
      {"the town unloads", [&] { Engine::DestroyImmediate(town->gameObject()); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // The handler decides in Update, so a change shows only after a frame.
    engine.Frames(1);
    EXPECT_EQ(button->gameObject()->activeSelf(), step.shown);
  }
}

TEST_F(MissionButtonHandlerTest, AClickTogglesTheMissionPanelAndCloseOnlyCloses) {
  auto* town = Engine::GameObject::Create("Town")->AddComponent<RoadEducationTown>();
  auto* manager = town->gameObject()->AddComponent<ClassMissionManager>();
  town->SetClassMissionManager(manager);
  engine.Frames(1);  // its own load starts, and finds no backend
  manager->OnMissionsLoaded({ClassMission{7, "횡단보도 건너기", "", ClassMission::States::Mission}});
  // Lets Update show the button, which was hidden until now, before it is clicked.
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(button->gameObject()));
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  // The panel is active now, so the same click handler takes its closing branch.
  ASSERT_TRUE(Engine::UIDriver::Click(button->gameObject()));
  EXPECT_FALSE(panel->gameObject()->activeSelf());

  auto* handler = button->GetComponentInParent<MissionButtonHandler>();
  handler->CloseUI();
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "closing a closed panel never opens it";
  // Opens the panel again so that the next CloseUI has something to close.
  ASSERT_TRUE(Engine::UIDriver::Click(button->gameObject()));
  handler->CloseUI();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora::UI
