#include "plimora/campus/ZurIduzStreamingModule.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/PushTesting.h"

namespace Plimora {
namespace {

// Two stream screens signed in against the dev backend's TV channel; pushes come through the
// push service's own thread and the production dispatch.
class ZurIduzStreamingModuleTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    LoadSceneWithPopups();
    SignInAndSettle();
    ZurIduzStreamingModule::RegisterPushes();
    CloudServicesManager::Instance()->Initialize();
    for (ZurIduzStreamingModule*& screen : screens) screen = MakeScreen();
    SettleRequests();
  }
  static ZurIduzStreamingModule* MakeScreen() {
    Engine::GameObject* object = Engine::GameObject::Create("StreamScreen");
    auto* player = object->AddComponent<Engine::MediaPlayer>();
    auto* screen = object->AddComponent<ZurIduzStreamingModule>();
    screen->streamingPlayer = Engine::Ref<Engine::MediaPlayer>(player);
    return screen;
  }
  void Push(const char* type) {
    Testing::DeliverPushSentNow(type, std::string("tv-") + type + "-" + std::to_string(++pushes));
    EXPECT_TRUE(TickUntil([] { return CloudServicesManager::Instance()->PendingMessageCount() == 0; }));
    SettleRequests();
  }
  std::string Live(const std::string& name) { return backend.BaseUrl() + "live/" + name; }

  ZurIduzStreamingModule* screens[2] = {};
  int pushes = 0;
};

TEST_F(ZurIduzStreamingModuleTest, BothScreensFollowTheChannelOnReaddressedAndOff) {
  for (ZurIduzStreamingModule* screen : screens) EXPECT_FALSE(screen->streamingPlayer->hasMedia()) << "off at first";
  ASSERT_EQ(ZurIduzStreamingModule::ActiveObjList().size(), 2u);

  int starts = 0;
  screens[0]->OnPlayStreaming.Add([&starts] { ++starts; });
  struct Step {
    const char* push;
    const char* stream;  // empty: off air
    int startsAfter;
  };
  for (const Step& step : {Step{"0916", "a.m3u8", 1}, Step{"0916", "b.m3u8", 2}, Step{"0917", "b.m3u8", 2},
                           Step{"0917", "", 2}}) {
    SCOPED_TRACE(std::string(step.push) + " " + step.stream);
    const bool onAir = *step.stream != '\0';
    backend.TEST_SetPlimoraTv(onAir ? Live(step.stream) : std::string(), onAir);
    Push(step.push);
    for (ZurIduzStreamingModule* screen : screens) {
      EXPECT_EQ(screen->CurrentStreamingUrl(), onAir ? Live(step.stream) : std::string());
      EXPECT_EQ(screen->streamingPlayer->mediaPath(), screen->CurrentStreamingUrl());
    }
    EXPECT_EQ(starts, step.startsAfter) << "the same address again changes nothing";
  }
}

TEST_F(ZurIduzStreamingModuleTest, AnAddressOtherThanHttpsOrThisMachineIsNotOpened) {
  for (const char* address : {"file:///etc/passwd", "intent://tv", "http://tv.example/live.m3u8", "https://"}) {
    SCOPED_TRACE(address);
    backend.TEST_SetPlimoraTv(address, true);
    Push("0916");
    for (ZurIduzStreamingModule* screen : screens) EXPECT_FALSE(screen->streamingPlayer->hasMedia());
  }
  EXPECT_TRUE(ZurIduzStreamingModule::IsAcceptedStreamAddress("https://tv.example/live.m3u8"));
}

TEST_F(ZurIduzStreamingModuleTest, ADestroyedScreenLeavesTheList) {
  Engine::DestroyImmediate(screens[1]->gameObject());
  ASSERT_EQ(ZurIduzStreamingModule::ActiveObjList().size(), 1u);
  backend.TEST_SetPlimoraTv(Live("a.m3u8"), true);
  Push("0916");
  EXPECT_EQ(screens[0]->CurrentStreamingUrl(), Live("a.m3u8"));
}

}  // namespace
}  // namespace Plimora
