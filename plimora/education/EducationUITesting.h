// EducationUITesting: the fixture of the education panels' tests: the dev backend with the
// developer signed in, the shipped default bundle and the lobby scene. Test code; main thread only.
#pragma once

#include <memory>

#include "plimora/education/EducationBlueprints.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora::Testing {

class EducationPanelTest : public MiboTownTest {
 protected:
  void SetUp() override {
    EducationBlueprints::Register();
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    bundle = UI::Testing::LoadDefaultBundle();
    Load("Lobby");
  }
  void TearDown() override {
    if (bundle) bundle->Unload(true);
    MiboTownTest::TearDown();
  }
  template <class T>
  T Await(Engine::Task<T>&& task) {
    EXPECT_TRUE(FramesUntilReply([&] { return task.IsCompleted(); })) << "the task did not complete";
    return task.Result();
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
};

}  // namespace Plimora::Testing
