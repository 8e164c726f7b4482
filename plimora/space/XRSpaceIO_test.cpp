/*
 * Takes a space through load, edit, save, destroy and a second load, and checks that a missing
 * root stops loading and saving. The fixture points LoadInfo::path at a test folder and creates
 * the root under the name XRSpaceIO searches for.
 */
#include "plimora/space/XRSpaceIO.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/core/AppSettings.h"
#include "plimora/space/LoadInfo.h"
#include "plimora/space/SceneFile.h"
#include "plimora/space/SpaceTesting.h"
#include "plimora/space/UtilEncryption.h"
#include "plimora/space/XRSpaceStructure.h"

namespace ZARARezaz {
namespace {

class XRSpaceIOTest : public Testing::SpaceTest {
 protected:
  void SetUp() override {
    SpaceTest::SetUp();
    LoadInfo::path = Dir("Home").string();
    root = Engine::GameObject::Create(std::string(XRSpaceIO::rootObjectName));
    io = Engine::GameObject::Create("IO")->AddComponent<XRSpaceIO>();
    io->OnLoad.Add([this](LoadContext&) { ++loads; });
  }
  // The path is static and would otherwise carry over into the next test.
  void TearDown() override { LoadInfo::path.clear(); }

  static const std::string& Key() { return Plimora::AppSettings::Current().sceneFileKey; }

  Engine::GameObject* root = nullptr;
  XRSpaceIO* io = nullptr;
  int loads = 0;
};

TEST_F(XRSpaceIOTest, WhatItSavesItLoadsBack) {
  XRSpace space("Saved");
  // The folder has no .pls yet, so the first load takes this plain file.
  WriteFile(std::filesystem::path(LoadInfo::path) / "XRSpace.json", SceneFile::ToJson(space));
  io->Load();
  ASSERT_EQ(root->transform()->childCount(), 1);
  EXPECT_EQ(loads, 1);
  root->transform()->GetChild(0)->gameObject()->SetName("Edited");

  int saves = 0;
  io->OnSave.Add([&](SaveContext&) { ++saves; });
  Engine::LogCapture log;
  io->Save();
  // A second save must raise OnSave once more, not twice, for the count to be 2.
  io->Save();
  EXPECT_EQ(saves, 2);
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "## XRSpaceIO Save Complete"));
  const std::string saved = ReadFile(std::filesystem::path(LoadInfo::path) / "XRSpace.pls");
  EXPECT_EQ(SceneFile::FromText(saved, Key())->name, "Edited");

  io->Destroy();
  // The destroyed child is expected to be gone once a frame has run.
  engine.Frames(1);
  ASSERT_EQ(root->transform()->childCount(), 0);
  io->Load();
  ASSERT_EQ(root->transform()->childCount(), 1);
  // XRSpace.json still holds the name Saved, so Edited shows that the .pls file was chosen.
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "Edited");
  EXPECT_EQ(loads, 2);
}

TEST_F(XRSpaceIOTest, WithoutARootNothingLoadsOrSaves) {
  // Gone at once, so the search by name in Load finds nothing.
  Engine::DestroyImmediate(root);
  // The scene file is in place, which leaves the missing root as the reason nothing loads.
  WriteFile(std::filesystem::path(LoadInfo::path) / "XRSpace.json", SceneFile::ToJson(XRSpace("Home")));
  io->Load();
  io->Save();
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(LoadInfo::path) / "XRSpace.pls"));
}

}  // namespace
}  // namespace ZARARezaz
