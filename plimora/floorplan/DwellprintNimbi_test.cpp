/*
 * Shows and hides the mascot twice on a small hand-built animator and checks that each showing
 * ends up in the find state.
 */
#include "plimora/floorplan/DwellprintNimbi.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

TEST(DwellprintNimbiTest, EveryShowingPlaysFindFromTheControllersDefaults) {
  Engine::TestEngine engine;
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("Nimbi");
  auto& base = controller->AddLayer("Base Layer");
  base.AddState("Idle");
  base.AddState(DwellprintNimbi::kFindState);
  Engine::GameObject* root = Engine::GameObject::Create("Nimbi");
  // Kept inactive while it is put together, so that Awake finds the animator already in place
  // among the children.
  root->SetActive(false);
  Engine::GameObject* body = Engine::GameObject::Create("Body", root->transform());
  body->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
  auto* nimbi = root->AddComponent<DwellprintNimbi>();
  // The second round is the one that passes through OnDisable and its Rebind, and so proves that
  // the request is made anew.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    root->SetActive(true);
    // OnEnable only notes the request and Update plays the state, so frames must pass before the
    // check.
    engine.Frames(2);
    ASSERT_NE(nimbi->animator(), nullptr);
    EXPECT_TRUE(nimbi->animator()->GetCurrentAnimatorStateInfo(0).IsName(DwellprintNimbi::kFindState));
    root->SetActive(false);
    engine.Frames(1);
  }
}

}  // namespace
}  // namespace Plimora
