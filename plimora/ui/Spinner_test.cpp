/*
 * Runs a spinner at 0.1 s a frame and checks its angle while game time runs and while it stands
 * still.
 */
#include "plimora/ui/Spinner.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {
namespace {

TEST(SpinnerTest, TurnsAboutTheScreenAxisBySpeedTimesGameTime) {
  Engine::TestEngine engine(0.1);
  Engine::GameObject* go = Engine::GameObject::Create("Spinner");
  UIBuild::Place(*go, {100, 100});
  auto* spinner = go->AddComponent<Spinner>();
  spinner->Progress = UIBuild::Child("Progress", go->transform(), {80, 80});
  engine.Frames(3);
  // Three frames at the default speed: 3 * 0.1 s * 100 = 30 degrees.
  EXPECT_NEAR(spinner->Progress->localEulerAngles().z, 30, 1e-3);
  EXPECT_NEAR(spinner->Progress->localEulerAngles().x, 0, 1e-3);
  Engine::Time::SetTimeScale(0);
  engine.Frames(3);
  EXPECT_NEAR(spinner->Progress->localEulerAngles().z, 30, 1e-3);
  // The time scale is static state, so it is put back for later tests.
  Engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Plimora::UI
