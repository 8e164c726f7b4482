/*
 * Drives a leaf through its detector's events and reads the result from the material its renderer
 * shows. The fixture loads a small scene with the two children the leaf expects, and Wait turns
 * seconds into whole frames. The tests check just before and just after the 2 s wait, and once
 * with game time stopped.
 */
#include "plimora/world/LeafController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"

namespace Plimora {
namespace {

// A leaf as the floor holds it: the detector first, the drawn leaf second.
class LeafControllerTest : public ::testing::Test {
 protected:
  // Wait divides by this: 1.9 s makes 95 frames, and the 0.5 added before the cast keeps a
  // quotient just under 95 from losing one.
  static constexpr double kFrame = 0.02;
  void SetUp() override {
    Engine::SceneManager::Register("Floor", [this](Engine::Scene) {
      Engine::GameObject* root = Engine::GameObject::Create("Leaf");
      // Kept inactive while it is put together, so that Awake, which finds the children by
      // position, runs once both exist.
      root->SetActive(false);
      detector = Engine::GameObject::Create("Detector", root->transform())->AddComponent<CollisionDetector>();
      Engine::GameObject::Create("Mesh", root->transform())->AddComponent<Engine::MeshRenderer>();
      leaf = root->AddComponent<LeafController>();
      leaf->material = {lit, dim};
      root->SetActive(true);
    });
    Engine::SceneManager::LoadScene("Floor");
    engine.Frames(1);
  }
  void TearDown() override { Engine::Time::SetTimeScale(1); }
  std::string Look() const {
    // Both materials use the same shader, so they are told apart by pointer.
    auto material = leaf->Renderer()->sharedMaterial();
    return material == lit ? "lit" : material == dim ? "dim" : "none";
  }
  // Whole frames of `seconds`.
  void Wait(double seconds) { engine.Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  Engine::TestEngine engine{kFrame};
  std::shared_ptr<Engine::Material> lit = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
  std::shared_ptr<Engine::Material> dim = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
  CollisionDetector* detector = nullptr;
  LeafController* leaf = nullptr;
};

TEST_F(LeafControllerTest, LightsAtOnceAndDimsTwoSecondsAfterThePlayerStepsOff) {
  detector->onTriggerEnter.Invoke();
  EXPECT_EQ(Look(), "lit");
  detector->onTriggerExit.Invoke();
  Wait(1.0);
  EXPECT_EQ(Look(), "lit");
  detector->onTriggerEnter.Invoke();  // back on within the wait
  // Outlasts the 2 s wait of the first exit, so a dim that was not cancelled would show here.
  Wait(3.0);
  EXPECT_EQ(Look(), "lit") << "stepping back on cancels the dimming";

  detector->onTriggerExit.Invoke();
  Wait(1.9);
  EXPECT_EQ(Look(), "lit");
  // Brings the total to 2.1 s, just past the wait.
  Wait(0.2);
  EXPECT_EQ(Look(), "dim");
}

TEST_F(LeafControllerTest, DimsOnRealTimeWhenTheGameIsPaused) {
  detector->onTriggerEnter.Invoke();
  Engine::Time::SetTimeScale(0);
  detector->onTriggerExit.Invoke();
  Wait(2.2);
  EXPECT_EQ(Look(), "dim");
}

}  // namespace
}  // namespace Plimora
