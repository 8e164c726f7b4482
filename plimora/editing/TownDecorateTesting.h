// TownDecorateTesting: what the town decorate panel, road-edit controller and road guide tests share:
// the user signed in on the dev backend, a town edit scene with the editor bound to the root decorate
// panel and the road guide made from their templates, the shipped bundles with a town catalogue of
// a lamp and two road pieces (one with joints on its Up and Down edges, one without), the floor
// under it all, and the item store answering the user's town items per category from a table the
// test fills. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/editing/HomeDecorateBlueprints.h"
#include "plimora/editing/RoadEditController.h"
#include "plimora/editing/RoadEditTooltipPanel.h"
#include "plimora/editing/TownDecorateBlueprints.h"
#include "plimora/floorplan/ShellTestSetup.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora::Testing {

inline constexpr const char* kTownLamp = "Test/Lamp";
inline constexpr const char* kTownRoad = "Test/Road";
inline constexpr const char* kTownRoadPlain = "Test/RoadPlain";

class TownDecorateTest : public MiboTownTest {
 protected:
  static constexpr int kFloor = 8;
  static constexpr const char* kScene = "TownDecorateTest";

  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(kFloor, EditableObject::kFloorLayer));
    HomeDecorateBlueprints::Register();
    TownDecorateBlueprints::Register();
    const Engine::Status served = ShellTestSetup::ServeShippedBundles(PLIMORA_DEFAULT_BUNDLES);
    ASSERT_TRUE(served.ok()) << served.ToString();
    ASSERT_NO_FATAL_FAILURE(ServeCatalogue());
    for (const char* path : {"Space/SetTownEditStatus", "Usage/CreateUserMenuUsage", "Organization/GetTeamList"})
      backend.Handle(path, [](const Dev::RecordedRequest&) { return Reply::Envelope(200, "ok"); });
    backend.Handle("ItemStore/GetMyContentAssetListByPageV2", [this](const Dev::RecordedRequest& request) {
      return ItemPage(request.Field("assetTypeCode").value_or(""));
    });
    // The older backend client can outlive a test with a menu report whose end it never saw, which
    // would hold back every later one: this test signs in on a fresh client.
    Network::NetworkManager::CleanUpInstance();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Load(kScene, [this] { BuildScene(); });
    Rig()->ChangeCameraState(CameraController::CameraState::Quarter);
    ASSERT_NO_FATAL_FAILURE(SettleLoads());
    backend.ClearRecorded();
  }
  void TearDown() override {
    // The menu is left while the backend still answers, so the client holds no report in flight.
    if (root && Panel()) Panel()->gameObject()->SetActive(false);
    EXPECT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    Network::NetworkManager::Instance()->ClearCurrentMenuCode();
    MiboTownTest::TearDown();
  }

  void BuildScene() {
    editor = Engine::GameObject::Create("MiboTownEditor")->AddComponent<MiboTownEditor>();
    SceneCanvas("DecorateCanvas", 2, [this](Engine::Transform* canvas) {
      Engine::GameObject* made = Engine::Instantiate(
          Engine::Blueprints::Get(TownDecorateBlueprints::kTownDecorateEditUI), canvas, false);
      root = made->GetComponent<PlimoraDecorateEditUI>();
      Engine::Instantiate(Engine::Blueprints::Get(TownDecorateBlueprints::kRoadEditTooltipPanel), canvas, false)
          ->SetActive(false);
    });
    editor->_editUI = root->TownDecorateUI();
    Engine::GameObject* slab = Engine::GameObject::Create("FloorSlab");
    slab->SetLayer(kFloor);
    slab->transform()->SetPosition({0, -0.1f, 0});
    slab->AddComponent<Engine::BoxCollider>()->SetSize({200, 0.2f, 200});
  }

  // A lamp and two road pieces laid on a 2-unit grid, "Test/Road" with A joints at z = +1 (Down) then
  // z = -1 (Up); their edit boxes leave a seam, so joined pieces do not touch.
  void ServeCatalogue() {
    const auto build = [](bool joints, Engine::Vector3 size) {
      return [joints, size](Engine::GameObject& root) {
        root.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto* edit = Engine::GameObject::Create(EditableObject::kEditColliderName, root.transform())
                         ->AddComponent<Engine::BoxCollider>();
        edit->SetSize(size);
        edit->SetCenter({0, 0.1f + size.y / 2, 0});
        for (const auto& [name, z] : {std::pair{"ConnectCollider_A_1", 1.0f}, {"ConnectCollider_A_2", -1.0f}}) {
          if (!joints) break;
          auto* joint = Engine::GameObject::Create(name, root.transform())->AddComponent<Engine::BoxCollider>();
          joint->SetSize({1.8f, 0.1f, 0.1f});
          joint->SetCenter({0, 0.15f, z});
        }
        root.AddComponent<EditableObject>();
      };
    };
    const std::pair<const char*, std::function<void(Engine::GameObject&)>> templates[] = {
        {kTownLamp, build(false, {1, 1, 1})},
        {kTownRoad, build(true, {1.9f, 0.1f, 1.9f})},
        {kTownRoadPlain, build(false, {1.9f, 0.1f, 1.9f})}};
    std::string builders;
    for (const auto& [path, builder] : templates) {
      const std::string full = std::string("Blueprints/MiboTown/Props/") + path;
      Engine::Blueprints::Register(full, builder);
      builders += std::string(builders.empty() ? "" : ",") + R"({"builder": ")" + full + "\"}";
    }
    Engine::WriteFile(folder.path() / "town/bundle.json",
                      R"({"bundle": "resources_town", "prefix": "assets/plimoraresources/town/bundle/",
                          "assets": [], "blueprints": [)" + builders + "]}");
    Engine::Result<Engine::Bytes> file = Engine::BundleBuilder::BuildFromFolder(folder.path() / "town");
    ASSERT_TRUE(file) << file.status().ToString();
    auto bundle = Engine::AssetBundle::LoadFromMemory(*file);
    ASSERT_TRUE(bundle) << bundle.status().ToString();
    ResourceManager::TEST_SetAssetBundle(BundleTypes::Town, *bundle);
  }

  CameraController* Rig() const { return client->CameraController(); }
  TownDecorateEditUI* Panel() const { return root->TownDecorateUI(); }
  RoadEditController* Controls() const { return dynamic_cast<RoadEditController*>(root->PropsControllerUI()); }
  RoadEditTooltipPanel* Tooltip() const {
    auto found = LiveObjectsOfType<RoadEditTooltipPanel>();
    return found.empty() ? nullptr : found.front();
  }
  Engine::Toggle* Tab(TownItemCategoryCodes code) const {
    const auto tabs = Panel()->CategoryToggles();
    for (std::size_t i = 0; i < TownDecorateEditUI::categoryOrders.size(); ++i)
      if (TownDecorateEditUI::categoryOrders[i] == code) return tabs[i];
    return nullptr;
  }

  // As the town-edit action button starts a session: the root opened, its panel shown, the editor on.
  void StartSession() {
    UI::PlimoraUIManager::Instance().RequestGetUI<PlimoraDecorateEditUI>(true)->ActiveDecorateUI();
    editor->OnStartEditor(false);
    ASSERT_TRUE(engine.FramesUntil([this] { return editor->IsEditing(); }));
    SettleLoads();
  }
  void ChooseTab(TownItemCategoryCodes code) {
    Tab(code)->SetIsOn(true);
    SettleLoads();
  }
  // Runs until every request has been answered and bound.
  void SettleLoads() {
    ASSERT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    engine.Frames(1);
  }
  EditableObject* Piece(const char* path, TownItemCategoryCodes type, Engine::Vector3 at) {
    MiboTownPropClientData data;
    data.BlueprintPath = path;
    data.Type = static_cast<std::int32_t>(type);
    return editor->InstantiatePropObject(data, at, {}, Engine::Vector3::one(), editor->GeneratePlacedID(), "");
  }

  // One owned item as the item store lists it.
  static Json Asset(int seqNo, const std::string& name, const std::string& blueprint, const char* solid = "N") {
    return {{"assetSeqNo", seqNo},        {"assetName", name},     {"assetImageFilePath", ""},
            {"assetVersionNo", 3},        {"solidYn", solid},      {"blueprintFilePath", blueprint},
            {"assetNewItemYn", "N"},      {"creatorTextureFilePath", "tex/" + name + ".png"}};
  }
  void Serve(TownItemCategoryCodes code, Json assets) {
    std::lock_guard lock(mutex_);
    const auto count = static_cast<int>(assets.size());
    pages_[std::to_string(static_cast<int>(code))] = {{"totalItemCount", count},
                                                      {"purchaseAssetsList", std::move(assets)}};
  }
  DecorateItemCellUI* CellNamed(const std::string& name) const {
    for (DecorateItemCellUI* cell : Panel()->Items())
      if (cell->Model()->name == name) return cell;
    return nullptr;
  }

  PlimoraDecorateEditUI* root = nullptr;

 private:
  Dev::Reply ItemPage(const std::string& typeCode) {
    std::lock_guard lock(mutex_);
    auto found = pages_.find(typeCode);
    if (found == pages_.end()) return Reply::Envelope(200, "ok", {{"totalItemCount", 0}, {"purchaseAssetsList", {}}});
    return Reply::Envelope(200, "ok", found->second);
  }

  std::mutex mutex_;
  std::map<std::string, Json> pages_;
};

}  // namespace Plimora::Testing
