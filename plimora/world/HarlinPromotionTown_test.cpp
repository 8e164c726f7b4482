/*
 * Enters the county town under different states of the run and checks what its root does to the
 * intro, the tutorial flag and the shared instance. Enter always makes two roots, so the rule that
 * the first one wins is in play in both tests. Intro, tutorial and play mode live outside the
 * scene's root, so the tests set them before each entry and put the play mode back at the end.
 */
#include "plimora/world/HarlinPromotionTown.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "plimora/core/Intro.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/world/StudioTesting.h"

namespace Plimora {
namespace {

class HarlinPromotionTownTest : public Testing::StudioTest {
 protected:
  // The templates' own intro left out.
  static Intro* LiveIntro() {
    // The search includes inactive objects and would therefore also find the intro kept under the
    // blueprint holder.
    for (Intro* intro : Engine::FindObjectsOfType<Intro>(true))
      if (!intro->transform()->IsChildOf(Engine::Blueprints::holder())) return intro;
    return nullptr;
  }
  HarlinPromotionTown* Enter() {
    HarlinPromotionTown* first = nullptr;
    Load("HarlinPromotionTown", [&] {
      first = Engine::GameObject::Create("HarlinPromotionTown")->AddComponent<HarlinPromotionTown>();
      Engine::GameObject::Create("SecondRoot")->AddComponent<HarlinPromotionTown>();
    });
    engine.Frames(2);
    return first;
  }
};

TEST_F(HarlinPromotionTownTest, TheIntroPlaysOnlyOnTheRunsFirstEntryAndNoTutorialIsStarted) {
  using Mode = RoadEducationTown::PlayModeType;
  struct Case {
    const char* name;
    bool introRan;
    Mode playMode;
    bool intro;
    bool skipTutorial;
  };
  // In the last case the intro has not run, yet none is expected: Start returns on the play mode
  // before it touches the tutorial or the intro.
  const Case cases[] = {
      {"first entry of the run", false, Mode::None, true, true},
      {"the intro already ran", true, Mode::None, false, true},
      {"an education town is being played", false, Mode::Class, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared first, so that a true value afterwards can only come from this entry.
    TutorialManager::Instance()->SetSkipTutorial(false);
    if (c.introRan)
      SceneChangeManager::Instance()->StartPlimora();
    else
      SceneChangeManager::Instance()->ResetStartPlimora();
    RoadEducationTown::SetPlayMode(c.playMode);
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(LiveIntro() != nullptr, c.intro);
    EXPECT_EQ(TutorialManager::Instance()->IsSkipTutorial(), c.skipTutorial);
    // An intro left alive would be found by the next case, which expects none.
    if (Intro* intro = LiveIntro()) Engine::DestroyImmediate(intro->gameObject());
  }
  RoadEducationTown::SetPlayMode(Mode::None);
}

TEST_F(HarlinPromotionTownTest, TheFirstRootToWakeIsTheTownUntilItsSceneGoes) {
  HarlinPromotionTown* first = Enter();
  EXPECT_EQ(HarlinPromotionTown::Instance(), first);
  // Both roots go with their scene. The second one's end leaves the instance alone and the first
  // one's clears it.
  Load("MiboTown");
  EXPECT_EQ(HarlinPromotionTown::Instance(), nullptr);
}

}  // namespace
}  // namespace Plimora
