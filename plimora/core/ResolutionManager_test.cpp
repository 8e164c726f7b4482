/*
 * Checks how screen sizes are classified, both exact bounds included, and how a camera's angle is
 * scaled to the screen. Each case sets the screen size before it adds a component, because the
 * ratio is read as the component wakes.
 */
#include "plimora/core/ResolutionManager.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Camera.h"
#include "plimora/core/ResolutionUtilities.h"

namespace Plimora {
namespace {

TEST(ResolutionManager, ClassifiesTheAspectRatioOnceAndKeepsTheFirstInstance) {
  const struct {
    int width, height;
    ResolutionManager::ResolutionType type;
  } cases[] = {{2400, 1080, ResolutionManager::ResolutionType::Normal},
               {2700, 1000, ResolutionManager::ResolutionType::Fold},
               {1800, 1500, ResolutionManager::ResolutionType::Unfold},
               {2500, 1000, ResolutionManager::ResolutionType::Normal},
               {1300, 1000, ResolutionManager::ResolutionType::Normal}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // A new engine for each case: the next line but two expects this case's component to be the
    // registered one.
    Engine::TestEngine engine;
    Engine::Screen::SetResolution(c.width, c.height);
    auto* first = Engine::GameObject::Create("Resolution")->AddComponent<ResolutionManager>();
    EXPECT_EQ(ResolutionManager::Instance(), first);
    EXPECT_EQ(first->Type(), c.type);
    EXPECT_EQ(first->OnGetResolutionType(), c.type);
    EXPECT_FLOAT_EQ(first->AspectRatio(), static_cast<float>(c.width) / static_cast<float>(c.height));

    // A 1000x1000 screen has ratio 1.0 and would be Unfold, so in the Normal and Fold cases an
    // unchanged type shows that the screen is not read again.
    Engine::Screen::SetResolution(1000, 1000);
    auto* second = Engine::GameObject::Create("Second")->AddComponent<ResolutionManager>();
    EXPECT_EQ(ResolutionManager::Instance(), first) << "a later one is not registered";
    EXPECT_EQ(first->Type(), c.type) << "not updated when the screen changes";
    EXPECT_TRUE(second->gameObject()->activeSelf());
  }
}

TEST(ResolutionUtilities, KeepsTheAngleAt13To6AndNarrowsItOnWiderScreens) {
  Engine::TestEngine engine;
  // 2600x1200 is exactly 13 : 6 and keeps 60; 2400x1080 has aspect 2.222 and gives 58.5; 3000x1000
  // has aspect 3 and gives about 43.33.
  const struct {
    int width, height;
    float fov;
  } cases[] = {{2600, 1200, 60.0f}, {2400, 1080, 60.0f * 2.1666667f / (2400.0f / 1080.0f)}, {3000, 1000, 60.0f * 2.1666667f / 3.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    Engine::Screen::SetResolution(c.width, c.height);
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    ResolutionUtilities::UpdateCameraFOVForResolution(camera, 60);
    EXPECT_NEAR(camera->fieldOfView(), c.fov, 1e-4f);
  }
}

}  // namespace
}  // namespace Plimora
