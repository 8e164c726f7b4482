// HomeTesting: what the home scene's tests share: the callback client's fixture with the space
// server on the dev backend, the UI manager as the app has it, the client root, the layers the home
// uses, the templates and shipped bundles, and the "MiboHome" scene entered by kind with its home
// file in place. Small hand-made rooms for the editor's picking rules. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "plimora/backend/NetworkManagerHomeTesting.h"
#include "plimora/core/Client.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/HomeBlueprints.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/editing/MiboHomeScene.h"
#include "plimora/floorplan/ShellTestSetup.h"
#include "plimora/floorplan/TestPlan.h"
#include "plimora/session/SessionManager.h"
#include "plimora/space/GeometryStructure.h"
#include "plimora/space/GroupStructure.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora::Testing {

class HomeTest : public Network::NetworkManagerTest {
 protected:
  static constexpr int kFloor = TileAssembly::kFloorLayer;

  void SetUp() override {
    NetworkManagerTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(kFloor, EditableObject::kFloorLayer));
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(TileAssembly::kWallLayer, EditableObject::kWallLayer));
    ShellTestSetup::RegisterTemplates();
    MiboHomeScene::Register();
    const Engine::Status served = ShellTestSetup::ServeShippedBundles(PLIMORA_DEFAULT_BUNDLES);
    ASSERT_TRUE(served.ok()) << served.ToString();
    for (const char* scene : {SceneChangeManager::kThroughScene, "MiboTown"})
      Engine::SceneManager::Register(scene, [](Engine::Scene) {});
    Client::Instance();
  }

  // A plan of one 4 m x 3 m room with a single door and an entrance, as the floor-plan service
  // delivers it.
  static std::string FreshPlan() {
    TestPlan plan(100);
    plan.Room("00");
    plan.Wall("a", "00", {-100, 100}, {-500, 100}).Wall("b", "00", {-500, 100}, {-500, 400});
    plan.Wall("c", "00", {-500, 400}, {-100, 400}).Wall("d", "00", {-100, 400}, {-100, 100});
    plan.Door("entrance", "#ff3c80", {-300, 100}, {1, 0}, 1, 1, true);
    const nlohmann::json meta = {{"result", "ok"}, {"region_code", "11"}, {"plf_content", plan.Text()}};
    return meta.dump();
  }
  static void WriteKindFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    Engine::TestTempFolder::Write(path, text);
  }
  // Enters "MiboHome" of the kind and runs until the home is set up.
  HomeManager* EnterHome(HomeKind kind) {
    SceneChangeManager::Instance()->SetHomeKind(kind);
    Engine::SceneManager::LoadScene(MiboHomeScene::kSceneName);
    EXPECT_TRUE(engine.FramesUntil([] { return HomeManager::Instance() && HomeManager::Instance()->IsInitialized(); }));
    engine.Frames(2);
    return HomeManager::Instance();
  }
  HomeManager* EnterFreshSingleHome() {
    WriteKindFile(HomeJsonManager::TwinHomeJsonFilePath(), FreshPlan());
    return EnterHome(HomeKind::SingleHome);
  }
  FurnitureEditor* Editor() const { return HomeManager::Instance()->HomeEditor(); }
  // Starts a session and runs until it is under way.
  FurnitureEditor* StartSession() {
    FurnitureEditor* editor = Editor();
    editor->StartEditor();
    EXPECT_TRUE(engine.FramesUntil([editor] { return editor->IsStartEdit(); }));
    return editor;
  }
  static std::shared_ptr<FurnitureItem> Item(const std::string& path) {
    const std::shared_ptr<FurnitureItemGroup> catalogue = HomeBlueprints::MakeBaseFurnitureGroup();
    for (const auto& item : catalogue->Furnitures)
      if (item->BlueprintPath == path) return item;
    return nullptr;
  }
  // A touch at the screen point of `world`, as the finger would give it, once no request is in flight:
  // the loading indicator takes touches while one is.
  void TouchAt(Engine::Vector3 world) {
    SettleRequests();
    const Engine::Vector3 screen = Client::Instance()->CameraController()->camera()->WorldToScreenPoint(world);
    Engine::InputDriver::BeginTouch(0, {screen.x, screen.y});
    engine.Frames(1);
    Engine::InputDriver::EndTouch(0);
    engine.Frames(1);
  }
};

}  // namespace Plimora::Testing
