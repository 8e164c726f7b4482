/*
 * Enters the shipped county town and a bare one without a screen, and compares the video assets
 * each asks the backend for. The shipped town must ask once for the county video; the bare one
 * must ask for nothing and log no error.
 */
#include "plimora/world/HarlinEducationTownScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/world/HarlinEducationTown.h"
#include "plimora/world/HarlinPlaceBlueprints.h"
#include "plimora/world/SpawnSetting.h"
#include "plimora/world/StudioTesting.h"

namespace Plimora {
namespace {

// The county education town as the shipped client builds it, and a bare root without a screen.
class HarlinEducationTownSceneTest : public Testing::StudioTest {
 protected:
  // The scene has to be registered before the first case can load it by name.
  void SetUp() override {
    StudioTest::SetUp();
    HarlinEducationTownScene::Register();
  }
  std::vector<std::string> VideoAssetsAsked() {
    // Waits until no web request is in flight, so an empty list means that nothing was asked, not
    // that a request is still on its way.
    engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    std::vector<std::string> out;
    for (const auto& r : backend.Requests("Asset/GetAndDownloadMediaAsset")) out.push_back(r.Field("assetSeqNo").value_or(""));
    return out;
  }
};

TEST_F(HarlinEducationTownSceneTest, TheSquaresScreenAsksForTheCountyVideoOnceAndATownWithoutOneAsksNothing) {
  const struct {
    const char* name;
    std::function<void()> enter;
    bool screen;
  } cases[] = {
      {"the shipped town", [] { Engine::SceneManager::LoadScene(HarlinEducationTownScene::kSceneName); }, true},
      {"a town without a screen",
       [this] {
         Load("BareCountyTown", [] { Engine::GameObject::Create("Town")->AddComponent<HarlinEducationTown>(); });
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case counts only its own requests; otherwise the first one's video would show up in the
    // second.
    backend.ClearRecorded();
    Engine::LogCapture log;
    c.enter();
    // Gives Start, which asks for the video, frames to run in.
    engine.Frames(3);
    HarlinEducationTown* town = HarlinEducationTown::Instance();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->townVideoPlayer != nullptr, c.screen);
    // "-103" is TownVideoSeqNo as the request carries it.
    EXPECT_EQ(VideoAssetsAsked(), c.screen ? std::vector<std::string>{"-103"} : std::vector<std::string>{});
    if (!c.screen) {
      EXPECT_FALSE(log.Contains(Engine::LogType::Error, "")) << "nothing to report";
      continue;
    }
    EXPECT_EQ(town->townVideoPlayer->gameObject()->name(), HarlinPlaceBlueprints::kScreenName);
    EXPECT_FALSE(RoadEducationTown::IsNull()) << "an education town of its own kind";
    Engine::GameObject* spawn = Engine::GameObject::Find("SpawnSetting");
    ASSERT_NE(spawn, nullptr);
    EXPECT_NE(spawn->GetComponent<SpawnSetting>(), nullptr);
  }
}

}  // namespace
}  // namespace Plimora
