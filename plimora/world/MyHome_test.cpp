/*
 * Follows the house as the twin home's file is written and then deleted, with one frame after each
 * step for Update to notice.
 */
#include "plimora/world/MyHome.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/editing/HomeJsonManager.h"

namespace Plimora {
namespace {

TEST(MyHomeTest, TheHouseShowsExactlyWhileATwinHomeIsStoredOnTheDevice) {
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  // Set before the first frame, so that the check looks in an empty folder and the house starts
  // hidden.
  Engine::Application::SetPersistentDataPath(folder.path());
  auto* home = Engine::GameObject::Create("MyHome")->AddComponent<MyHome>();
  home->_homeModel = Engine::GameObject::Create("House", home->transform());
  engine.Frames(1);
  EXPECT_FALSE(home->_homeModel->activeSelf());

  ASSERT_TRUE(HomeJsonManager::OverwriteTwinHomeJson(R"({"spaces":[]})").ok());
  engine.Frames(1);
  EXPECT_TRUE(MyHome::CanEnter());
  EXPECT_TRUE(home->_homeModel->activeSelf());

  // Deleted directly and not through the manager, so the house hides only if the check does not
  // rely on an earlier answer.
  std::filesystem::remove(HomeJsonManager::TwinHomeJsonFilePath());
  engine.Frames(1);
  EXPECT_FALSE(home->_homeModel->activeSelf());
}

}  // namespace
}  // namespace Plimora
