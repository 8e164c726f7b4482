/*
 * Drives the showcase through simulated key input and checks which objects are active after a
 * press, a release and a repeated release.
 */
#include "plimora/avatar/MiboActionManager.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/input/InputDriver.h"

namespace Plimora {
namespace {

TEST(MiboActionManagerTest, ASpaceReleaseShowsTheActiveVersionsAndTheOverlays) {
  Engine::TestEngine engine;
  auto* manager = Engine::GameObject::Create("Showcase")->AddComponent<MiboActionManager>();
  Engine::GameObject* avatar = Engine::GameObject::Create("Avatar");
  manager->avatarObj = avatar;
  Engine::GameObject* before = Engine::GameObject::Create("Idle", avatar->transform());
  // One name has the tag in the middle and one at the start, as its position must not matter.
  Engine::GameObject* middle = Engine::GameObject::Create("Dance [ACTIVE] v2", avatar->transform());
  Engine::GameObject* hidden = Engine::GameObject::Create("[ACTIVE]Wave", avatar->transform());
  // Starts switched off, so the test proves that tagged children are switched on and not merely
  // left alone.
  hidden->SetActive(false);
  Engine::GameObject* overlay = Engine::GameObject::Create("Border");
  overlay->SetActive(false);
  manager->checkerAndBorder = {overlay};
  engine.Frames(1);

  // Pressing alone changes nothing; the release switches, and a second release keeps the result.
  Engine::InputDriver::PressKey(Engine::KeyCode::Space);
  // Two frames with the key held show that holding it does not trigger the switch either.
  engine.Frames(2);
  EXPECT_TRUE(before->activeSelf());
  EXPECT_FALSE(overlay->activeSelf());
  for (int release = 0; release < 2; ++release) {
    SCOPED_TRACE(release);
    Engine::InputDriver::ReleaseKey(Engine::KeyCode::Space);
    engine.Frames(1);
    EXPECT_FALSE(before->activeSelf());
    EXPECT_TRUE(middle->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_TRUE(overlay->activeSelf());
    // Presses the key again so that the next round has a release to report.
    Engine::InputDriver::PressKey(Engine::KeyCode::Space);
    engine.Frames(1);
  }
}

}  // namespace
}  // namespace Plimora
