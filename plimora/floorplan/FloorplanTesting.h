// FloorplanTesting: what the floor-plan tests share: the engine under a test clock, a temporary
// persistent data folder, the twin-home templates registered as the client registers them and
// served from the shipped default and home bundles, and plan files written there. Tests only; main
// thread.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/floorplan/ShellTestSetup.h"
#include "plimora/space/WholeFile.h"

namespace Plimora::Testing {

class FloorplanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Application::SetPersistentDataPath(folder.path());
    ShellTestSetup::RegisterTemplates();
    const Engine::Status served = ShellTestSetup::ServeShippedBundles(PLIMORA_DEFAULT_BUNDLES);
    ASSERT_TRUE(served.ok()) << served.ToString();
  }

  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = folder.path() / name;
    EXPECT_TRUE(ZARARezaz::WholeFile::Write(file, text).ok());
    return file;
  }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
};

}  // namespace Plimora::Testing
