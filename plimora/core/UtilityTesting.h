// The fixture of Utility's tests, shared by its test files: the UI scene fixture (for the quit
// popup) on a temporary persistent data folder with the preference store open in it. Tests only.
#pragma once

#include "engine/core/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/core/Utility.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {

class UtilityTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Engine::Application::SetPersistentDataPath(folder.path());
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    Load("MiboTown");
  }
  void TearDown() override { Engine::PlayerPrefs::Close(); }

  Engine::TestTempFolder folder;
};

}  // namespace Plimora
