/*
 * Takes each sky shader through setting, turning and resetting the scene's sky.
 */
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

TEST(RenderSettingsTest, SkyMaterialsTurnByRotationAndTheSkyGoesWithAReset) {
  TestEngine engine;
  for (const char* shader : {"Skybox/6 Sided", "Skybox/Cubemap", "Skybox/Panoramic"}) {
    SCOPED_TRACE(shader);
    ASSERT_NE(Shader::Find(shader), nullptr);
    auto sky = std::make_shared<Material>(Shader::Find(shader));
    EXPECT_TRUE(sky->HasProperty("_Rotation"));
    EXPECT_EQ(sky->GetFloat("_Rotation"), 0.0f);
    RenderSettings::SetSkybox(sky);
    // Written through skybox() and read through sky, which shows that both are the same material
    // and not a copy.
    RenderSettings::skybox()->SetFloat("_Rotation", 72.5f);
    EXPECT_EQ(sky->GetFloat("_Rotation"), 72.5f);
    ResetForTests();
    // The local pointer still holds the material; only the setting is emptied.
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
  }
}

}  // namespace
}  // namespace Engine
