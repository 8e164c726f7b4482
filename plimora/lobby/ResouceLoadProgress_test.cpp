/*
 * Builds the staged screen by hand, runs it beside a served download and compares its widgets with
 * the resource service on each polled frame. The download runs as a coroutine whose end sets a
 * flag, which also ends the polling. A second test checks the stage texts without a download.
 */
#include "plimora/lobby/ResouceLoadProgress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/net/WebRequest.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/lobby/LobbyDownloadTesting.h"
#include "plimora/lobby/LobbyScreenTesting.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// The routine is taken by value, so the coroutine keeps it while it waits. The flag behind done
// must outlive the coroutine.
Engine::Routine AwaitThen(Engine::Routine routine, bool* done) {
  co_await routine;
  *done = true;
}

// The staged screen beside a real download of five bundles from the dev backend.
class ResouceLoadProgressTest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    // Emplaced here rather than built as a plain member, because it needs the backend after the
    // base set-up.
    bundles.emplace(backend);
    Engine::GameObject* root =
        Engine::UITestScene::MakeRect("Progress", canvas->transform(), {1200, 400})->gameObject();
    progress = root->AddComponent<ResouceLoadProgress>();
    const auto label = [root](const char* name) {
      return UI::UIBuild::MakeLabel(name, root->transform(), "", {600, 50});
    };
    progress->_downLoadProgress = label("Stage");
    progress->_progressPersent = label("Percent");
    progress->_remainTimeText = label("Remain");
    progress->_progressbar =
        UI::UIBuild::Child("Bar", root->transform(), {800, 20})->gameObject()->AddComponent<Engine::Slider>();
    for (auto& flag : progress->_flags) {
      Engine::GameObject* object = UI::UIBuild::Child("Flag", root->transform(), {40, 40})->gameObject();
      flag = object->AddComponent<ProgressFlagUI>();
      flag->_highlight = UI::UIBuild::Child("Highlight", object->transform(), {40, 40})->gameObject();
      flag->_normal = UI::UIBuild::Child("Normal", object->transform(), {40, 40})->gameObject();
      // Starts as a flag whose stage has not been reached; the screen code only ever turns
      // highlights on.
      flag->_highlight->SetActive(false);
    }
  }
  void TearDown() override {
    // Lets requests in flight end while the backend and the served bundles still exist.
    TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    LobbyScreenTest::TearDown();
  }

  std::optional<Testing::ServedBundles> bundles;
  ResouceLoadProgress* progress = nullptr;
};

TEST_F(ResouceLoadProgressTest, TheSliderShowsTheByteShareAndNeverLeavesZeroToOne) {
  ResourceManager* resources = ResourceManager::Instance();
  bool done = false;
  resources->StartCoroutine(AwaitThen(resources->LoadAssetBundles(), &done));
  int frames = 0;
  // The condition doubles as the check: its expectations run on each poll, so a value out of step
  // in the middle of the download fails too.
  ASSERT_TRUE(TickUntil([&] {
    if (++frames == 1) return false;  // the screen steps at the end of a frame
    const float value = progress->_progressbar->value();
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 1);
    EXPECT_FLOAT_EQ(value, resources->DownloadProgress());
    EXPECT_EQ(progress->_progressPersent->text(), std::to_string(int(std::floor(value * 100))) + "%");
    const std::int32_t finished = resources->FinishedDownLoadCnt();
    EXPECT_EQ(progress->_downLoadProgress->text(),
              ResouceLoadProgress::StageText(finished) + "..." + std::to_string(finished) + "/5");
    // LateUpdate lights flag 0 at a count of 2, and the expectation keeps holding at 3, 4 and 5.
    EXPECT_EQ(progress->_flags[0]->IsHighlighted(), finished >= 2) << "a flag stays highlighted";
    return done;
  }));
  // One more frame lets LateUpdate show the state after the last bundle.
  engine.Frames(1);
  EXPECT_FALSE(progress->_remainTimeText->gameObject()->activeSelf()) << "no time left, no line";

  progress->FinishProgress();
  // This frame gives LateUpdate a chance to overwrite the end state. Without the _isFinish check
  // the label would fall back to "...5/5", since a count of 5 has no stage text.
  engine.Frames(1);
  EXPECT_FLOAT_EQ(progress->_progressbar->value(), 1);
  EXPECT_EQ(progress->_progressPersent->text(), "100%") << "finished, it stops following the service";
  EXPECT_EQ(progress->_downLoadProgress->text(), "환영합니다...5/5");
  // Flag 2 belongs to no count; FinishProgress alone lights it.
  EXPECT_TRUE(progress->_flags[2]->IsHighlighted());
  EXPECT_TRUE(progress->IsFinished());
}

TEST_F(ResouceLoadProgressTest, EachStageHasItsText) {
  // Only the counts 1 to 3 have a text, so 0, 4 and 5 cover the default branch on both sides.
  const std::pair<std::int32_t, const char*> stages[] = {{0, ""},
                                                         {1, "웬들 타운을 구성 중 입니다"},
                                                         {2, "펫이 마중하러 달려가고 있어요"},
                                                         {3, "웬들 타운에 다와가요"},
                                                         {4, ""},
                                                         {5, ""}};
  for (const auto& [count, text] : stages) EXPECT_EQ(ResouceLoadProgress::StageText(count), text) << count;
}

}  // namespace
}  // namespace Plimora
