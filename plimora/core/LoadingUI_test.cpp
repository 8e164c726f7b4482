#include "plimora/core/LoadingUI.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/SceneManager.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

TEST(LoadingUITest, OnlyTheLastRequestBeforeAFrameIsApplied) {
  Engine::TestEngine engine;
  LoadingUI* ui = LoadingUI::Instance();
  EXPECT_EQ(LoadingUI::Instance(), ui);
  EXPECT_FALSE(ui->IsNetworkLoadingShown());

  ui->DeferShowHideNetworkLoading(true);
  ui->DeferShowHideNetworkLoading(false);
  engine.Frames(1);
  EXPECT_FALSE(ui->IsNetworkLoadingShown());

  ui->DeferShowHideNetworkLoading(true);
  EXPECT_FALSE(ui->IsNetworkLoadingShown()) << "applied by the next frame, not at once";
  engine.Frames(1);
  EXPECT_TRUE(ui->IsNetworkLoadingShown());
  EXPECT_TRUE(ui->NowLoading());
}

TEST(LoadingUITest, ARequestFromAnotherThreadIsAppliedInTheNextFrame) {
  Engine::TestEngine engine;
  LoadingUI* ui = LoadingUI::Instance();
  ui->ShowNetworkLoading();
  std::thread([ui] { ui->DeferShowHideNetworkLoading(false); }).join();
  EXPECT_TRUE(ui->IsNetworkLoadingShown());
  engine.Frames(1);
  EXPECT_FALSE(ui->IsNetworkLoadingShown());
  EXPECT_FALSE(ui->NowLoading());
}

TEST(LoadingUITest, TheCanvasSurvivesSceneLoads) {
  Engine::TestEngine engine;
  Engine::SceneManager::Register("Next", [](Engine::Scene) {});
  LoadingUI* ui = LoadingUI::Instance();
  Engine::SceneManager::LoadScene("Next");
  engine.Frames(2);
  EXPECT_EQ(LoadingUI::Instance(), ui);
}

}  // namespace
}  // namespace Plimora
