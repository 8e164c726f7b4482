/*
 * Checks the static state of a town in two situations: with no town at all, and across one town's
 * life from numbers set in advance to its destruction. The state is static and so shared by all
 * tests in the process, which makes the reset at a town's end matter to whichever test runs next.
 * Two further tests cover the save file's path and the lookup from scene code to scene name.
 */
#include "plimora/education/RoadEducationTown.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "plimora/education/EducationSceneTypeCodes.h"

namespace Plimora {
namespace {

using Mode = RoadEducationTown::PlayModes;

class RoadEducationTownTest : public ::testing::Test {
 protected:
  // Static because it reads nothing but the class's static state; the same five checks serve
  // before a town exists and after one has ended.
  static void ExpectNoTown() {
    EXPECT_TRUE(RoadEducationTown::IsNull());
    EXPECT_EQ(RoadEducationTown::Instance(), nullptr);
    EXPECT_EQ(RoadEducationTown::TownSeqNo(), 0);
    EXPECT_EQ(RoadEducationTown::ClassSeqNo(), 0);
    EXPECT_EQ(RoadEducationTown::PlayMode(), Mode::None);
  }

  Engine::TestEngine engine;
};

TEST_F(RoadEducationTownTest, OutsideATownThereIsNoTownNoClassAndNoMode) { ExpectNoTown(); }

TEST_F(RoadEducationTownTest, TheTownsEndResetsTheWholeState) {
  // Set while no town exists, so the later checks also prove that adding the component keeps
  // values already there.
  RoadEducationTown::SetTownSeqNo(31);
  RoadEducationTown::SetClassSeqNo(7);
  RoadEducationTown::SetPlayMode(Mode::Class);
  Engine::GameObject* scene = Engine::GameObject::Create("RoadEducationTown");
  auto* town = scene->AddComponent<RoadEducationTown>();
  EXPECT_FALSE(RoadEducationTown::IsNull());
  EXPECT_EQ(RoadEducationTown::Instance(), town);
  EXPECT_EQ(RoadEducationTown::TownSeqNo(), 31) << "the entry sets the numbers before the town's scene starts";
  EXPECT_EQ(RoadEducationTown::PlayMode(), Mode::Class);

  Engine::Destroy(scene);
  // The state is checked only after a frame has run, which gives the destruction time to take
  // effect.
  engine.Frames(1);
  ExpectNoTown();
}

TEST_F(RoadEducationTownTest, ThereIsOneTownFileInThePersistentDataFolder) {
  const std::string file = RoadEducationTown::TownFileName();
  EXPECT_EQ(file, Engine::Application::persistentDataPath().string() + "/RoadEducation.town");
}

TEST_F(RoadEducationTownTest, ASceneCodeNamesItsMemberOrItsOwnDigits) {
  // 08802 finds the same member as 8802, so a leading zero doesn't count; 8899 has no member and
  // comes back unchanged, as does the empty code.
  const struct {
    const char* code;
    const char* scene;
  } cases[] = {
      {"8801", "RoadEducationTown"}, {"8802", "HarlinEducationTown"}, {"8803", "HarlinPromotionTown"},
      {"8899", "8899"},              {"08802", "HarlinEducationTown"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EducationSceneName(c.code), c.scene) << c.code;
}

}  // namespace
}  // namespace Plimora
