/*
 * Steps a test engine at a fixed frame time and observes the canvas through its alpha, its active
 * parts and the names of its sprites. The cases cover deferred indicator requests, the choice of
 * picture, fades that overlap, and when the canvas itself goes down. Fade checks count frames, so
 * they depend on the frame time and on the fade length staying in step.
 */
#include "plimora/core/LoadingUI.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/SceneManager.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/CanvasGroup.h"

namespace Plimora {
namespace {

constexpr double kFrame = 0.05;
// 20 frames of 0.05 s make the 1 s of a fade.
constexpr int kFadeFrames = 20;

class LoadingUITest : public ::testing::Test {
 protected:
  float Alpha() const { return Engine::CanvasGroup::Alpha(ui->transform()); }
  Engine::GameObject* Part(const char* path) const { return ui->transform()->Find(path)->gameObject(); }
  std::string Picture(const char* path) const { return Part(path)->GetComponent<Engine::Image>()->sprite()->name(); }
  bool CanvasShown() const { return ui->gameObject()->activeSelf(); }

  // Declared before ui, because members are initialised in order and Instance needs the engine
  // running.
  Engine::TestEngine engine{kFrame};
  LoadingUI* ui = LoadingUI::Instance();
};

TEST_F(LoadingUITest, OnlyTheLastRequestBeforeAFrameIsApplied) {
  EXPECT_EQ(LoadingUI::Instance(), ui);
  EXPECT_FALSE(ui->IsNetworkLoadingShown());

  ui->DeferShowHideNetworkLoading(true);
  // The hide overwrites the waiting show, so the frame has only the hide to apply.
  ui->DeferShowHideNetworkLoading(false);
  engine.Frames(1);
  EXPECT_FALSE(ui->IsNetworkLoadingShown());

  ui->DeferShowHideNetworkLoading(true);
  EXPECT_FALSE(ui->IsNetworkLoadingShown()) << "applied by the next frame, not at once";
  engine.Frames(1);
  EXPECT_TRUE(ui->IsNetworkLoadingShown());
  EXPECT_TRUE(ui->NowLoading());
}

TEST_F(LoadingUITest, ARequestFromAnotherThreadIsAppliedInTheNextFrame) {
  // Shown directly first, so that the hide from the other thread has a visible effect. The join
  // makes sure the request is in the slot before the frame runs.
  ui->ShowNetworkLoading();
  std::thread([this] { ui->DeferShowHideNetworkLoading(false); }).join();
  EXPECT_TRUE(ui->IsNetworkLoadingShown());
  engine.Frames(1);
  EXPECT_FALSE(ui->IsNetworkLoadingShown());
  EXPECT_FALSE(ui->NowLoading());
}

TEST_F(LoadingUITest, TheCanvasSurvivesSceneLoads) {
  Engine::SceneManager::Register("Next", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Next");
  engine.Frames(2);
  EXPECT_EQ(LoadingUI::Instance(), ui);
}

TEST_F(LoadingUITest, EachSceneHasItsPicture) {
  // The last three names are not in the lookup and fall back to picture 0.
  const struct {
    const char* scene;
    int picture;
  } cases[] = {{"MiboTown", 1},       {"MiboLobby", 1},      {"MiboIntro", 1},      {"DownTown", 1},
               {"RoadEducationTown", 1}, {"MiboHome", 2},    {"BumpyraceIngame", 4}, {"TugOfWarIngame", 4},
               {"NQ_R&D_3F", 0},      {"MediaRoom_Base", 0}, {"Through", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    EXPECT_EQ(LoadingUI::GetLoadingSpriteFromSceneName(c.scene), c.picture);
  }
  ui->SetLoadingImg(4);  // the scene table's home
  EXPECT_EQ(Picture("SceneMoveLoading/LoadingImage"), "Loading_2");
  ui->SetLoadingImg(-1);
  EXPECT_EQ(Picture("SceneMoveLoading/LoadingImage"), "Loading_2") << "-1 keeps the picture";
}

TEST_F(LoadingUITest, AFadeOutAskedDuringTheFadeInWaitsForItThenTakesOneSecond) {
  int fadedIn = 0, fadedOut = 0;
  ui->FadeIn(3, [&] { ++fadedIn; });
  EXPECT_TRUE(ui->NowLoading());
  EXPECT_TRUE(Part("SceneMoveLoading")->activeSelf());
  engine.Frames(kFadeFrames / 2);
  // 0.55 is eleven steps of 0.05, and the tolerance leaves room for one step either way.
  EXPECT_NEAR(Alpha(), 0.55f, 0.06f);
  ui->FadeOut([&] { ++fadedOut; });
  ASSERT_TRUE(engine.FramesUntil([&] { return fadedIn == 1; }, kFadeFrames));
  EXPECT_TRUE(ui->IsFaded());
  EXPECT_GE(Alpha(), 0.9f);

  // Had the fade-out begun when it was requested, these frames would already have brought it close
  // to its end.
  engine.Frames(kFadeFrames / 2);
  EXPECT_NEAR(Alpha(), 0.5f, 0.06f) << "the full second down starts once the fade-in is over";
  EXPECT_EQ(fadedOut, 0);
  ASSERT_TRUE(engine.FramesUntil([&] { return fadedOut == 1; }, kFadeFrames));
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(ui->IsFaded());
  EXPECT_FALSE(ui->NowLoading());
  EXPECT_FALSE(Part("SceneMoveLoading")->activeSelf());
  EXPECT_TRUE(CanvasShown()) << "the canvas stays up, transparent";
}

TEST_F(LoadingUITest, AFadeInSupersedesARunningFadeOut) {
  ui->FadeIn(4, {});
  // The extra frame lets the routine resume after its last step, leave the loop and mark the
  // canvas as faded.
  engine.Frames(kFadeFrames + 1);
  bool downDone = false;
  ui->FadeOut([&] { downDone = true; });
  engine.Frames(kFadeFrames / 2);
  ui->FadeIn(3, {});
  EXPECT_TRUE(downDone) << "whoever waited for the fade-out is told it is over";
  // Two fade lengths are enough for the new fade-in to finish and for any leftover of the old
  // fade-out to show itself.
  engine.Frames(kFadeFrames * 2);
  EXPECT_TRUE(ui->IsFaded()) << "the superseded fade-out does not take the new picture down";
  EXPECT_TRUE(Part("SceneMoveLoading")->activeSelf());
  EXPECT_EQ(Picture("SceneMoveLoading/LoadingImage"), "Loading_1");
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(LoadingUITest, TheIndicatorDuringAFadeLeavesThePictureUp) {
  ui->FadeIn(3, {});
  // Three frames in, the fade-in handle is still set, which is what protects the picture in the
  // checks below.
  engine.Frames(3);
  ui->ShowNetworkLoading();
  EXPECT_TRUE(Part("SceneMoveLoading")->activeSelf());
  ui->HideNetworkLoading();
  EXPECT_TRUE(CanvasShown()) << "a fade keeps the canvas";
  engine.Frames(kFadeFrames);

  ui->FadeOut({});
  // The fade-out has to finish completely, since HideLoading keeps the canvas while its handle is
  // set.
  engine.Frames(kFadeFrames + 1);
  ui->ShowNetworkLoading();
  EXPECT_TRUE(ui->IsNetworkLoadingShown());
  ui->HideNetworkLoading();
  EXPECT_FALSE(CanvasShown()) << "with no fade the indicator takes the canvas down with it";
}

TEST_F(LoadingUITest, TheIntroPictureCountsAsFadedUntilAFadeOut) {
  ui->ShowIntroLoadingAni();
  EXPECT_TRUE(ui->IsFaded());
  EXPECT_TRUE(Part("SceneMoveLoading/IntroLoadingAni")->activeInHierarchy());
  bool done = false;
  // No fade-in routine ran, so the fade-out has nothing to wait for and is over within about one
  // fade length.
  ui->FadeOut([&] { done = true; });
  ASSERT_TRUE(engine.FramesUntil([&] { return done; }, kFadeFrames + 1));
  EXPECT_FALSE(Part("SceneMoveLoading/IntroLoadingAni")->activeSelf());
  EXPECT_FALSE(ui->NowLoading());
}

TEST_F(LoadingUITest, ATimedPictureShowsTheCurrentScenesPictureForItsDuration) {
  Engine::SceneManager::Register("MiboHome", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("MiboHome");
  // The scene must be active before the call, because the picture is picked from the active
  // scene's name right at the start.
  engine.Frames(1);
  Engine::Task<> shown = ui->ShowTempLoadingImage(0.5f);
  EXPECT_TRUE(Part("TempLoading")->activeInHierarchy());
  EXPECT_EQ(Picture("TempLoading"), "Loading_2");
  // 8 frames are 0.4 s, still short of the 0.5 s asked for; the next 4 frames carry it past the
  // end.
  engine.Frames(8);
  EXPECT_FALSE(shown.IsCompleted());
  ASSERT_TRUE(engine.FramesUntil([&] { return shown.IsCompleted(); }, 4));
  EXPECT_FALSE(Part("TempLoading")->activeSelf());
  EXPECT_FALSE(CanvasShown());
}

}  // namespace
}  // namespace Plimora
