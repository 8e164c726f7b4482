/*
 * Runs the sky rotation in a loaded scene for some frames, then switches the component off and
 * expects the starting angle back.
 */
#include "plimora/world/SkyBoxRotation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class SkyBoxRotationTest : public UI::Testing::UISceneTest {};

TEST_F(SkyBoxRotationTest, TheSkyTurnsWithGameTimeAndGetsItsRotationBackWhenSwitchedOff) {
  auto sky = std::make_shared<Engine::Material>(Engine::Shader::Find("Skybox/6 Sided"));
  sky->SetFloat("_Rotation", 33);
  // Set before the component starts, because Start reads the material and the angle to restore.
  Engine::RenderSettings::SetSkybox(sky);
  SkyBoxRotation* rotation = nullptr;
  Load("MiboTown", [&] { rotation = Engine::GameObject::Create("Sky")->AddComponent<SkyBoxRotation>(); });
  engine.Frames(50);
  EXPECT_NEAR(sky->GetFloat("_Rotation"), Engine::Time::time() * 0.2f, 1e-4f);
  // Needs over half a second of game time at 0.2 degrees per second.
  EXPECT_GT(sky->GetFloat("_Rotation"), 0.1f);
  rotation->SetEnabled(false);
  EXPECT_EQ(sky->GetFloat("_Rotation"), 33);
}

}  // namespace
}  // namespace Plimora
