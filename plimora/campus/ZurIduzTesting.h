// The fixture of the campus tests: the session tests' dev backend and realtime server, the campus
// scenes from their own builders with the default bundle as it ships, and the town with nothing in
// it but what a test places. Tests only; main thread.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Blueprints.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/campus/ZurIduz.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/campus/ZurIduzModule.h"
#include "plimora/campus/ZurIduzProp.h"
#include "plimora/campus/ZurIduzScene.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/SceneChangeArea.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora::Testing {

class ZurIduzTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ZurIduzScene::Register();
    bundle = UI::Testing::LoadDefaultBundle();
    // The bundle tool synthesises the music; the sources carry none.
    auto [key, type] = ResourceManager::GetKey(ZurIduzCanvas::kBGM, ".mp3");
    ResourceManager::TEST_AddBundleAsset(type, key, Engine::AudioClip::Create(ZurIduzCanvas::kBGM, 10000, 1, 1000));
    loaded = Engine::SceneManager::sceneLoaded.Add(
        [this](Engine::Scene scene, Engine::LoadSceneMode) { scenes.push_back(scene.name()); });
  }
  void TearDown() override {
    Engine::SceneManager::sceneLoaded.Remove(loaded);
    ZurIduzCanvas::DestroyZurIduzCanvas();
    SessionTest::TearDown();
  }

  // The campus door, placed in the scene shown now as the town layout places it.
  ZurIduzProp* PlaceDoor(Engine::Vector3 at) {
    Engine::GameObject* door = Engine::Instantiate(Engine::Blueprints::Get(ZurIduzProp::kTemplate));
    door->transform()->SetPosition(at);
    engine.Frames(1);
    return door->GetComponent<ZurIduzProp>();
  }
  // Up in the area's session, its scene shown and its area object awake.
  bool InArea(const std::string& session, const std::string& scene) {
    return Connected(session) && TickUntil([&] { return Active() == scene && ZurIduz::Current(); });
  }
  // Through the town's door into the area, its fade over.
  void GoTo(ParkArea area) {
    PlaceDoor({0, 0, 5})->MoveToParkArea(area);
    const ParkAreaNames names = ParkAreaNamesOf(area);
    ASSERT_TRUE(InArea(std::string(names.session), std::string(names.scene)));
    ASSERT_TRUE(TickUntil([] { return !SceneChangeArea::IsFading(); }));
  }
  static ZurIduzModule* Module(const char* key) { return ZurIduz::Current()->MaybeGetModule(key); }
  bool InSession(const std::string& session) {
    return TickUntil([&] { return Sessions().IsNetworkRunning() && Sessions().SRunner()->CurrentSessionName() == session &&
                                  !SceneChangeArea::IsFading(); });
  }
  // The player's collider walks into the area's trigger.
  static void WalkInto(TriggerArea* area) {
    ASSERT_NE(area, nullptr);
    Engine::GameObject* walker = Engine::GameObject::Create("PlayerCollider");
    walker->SetTag(TriggerArea::kPlayerColliderTag);
    area->OnTriggerEnter(*walker->AddComponent<Engine::BoxCollider>());
    Engine::Destroy(walker);
  }
  bool HopsThroughTransit() const { return std::count(scenes.begin(), scenes.end(), "Through") > 0; }
  static bool BotButtonShown() {
    ZurIduz_tp* hub = ZurIduz_tp::Instance();
    return hub && hub->ParkBotBtn() && hub->ParkBotBtn()->IsShown();
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
  std::vector<std::string> scenes;
  Engine::EventHandle loaded = 0;
};

}  // namespace Plimora::Testing
