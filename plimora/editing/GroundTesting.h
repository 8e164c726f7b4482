// GroundTesting: the ground plot tests' fixture: the town editor's test town with the space server's
// grounds on the dev backend, the shipped default bundle with the ground screens, the scene popup,
// an empty home scene to walk into, and plots laid out as their template lays them out (door, spot
// of the interaction). The signed-in user is 1001 of the default profile. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/NetworkManagerHomeTesting.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/GroundBlueprints.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/editing/MiboTownData.h"
#include "plimora/editing/MiboTownEditorTesting.h"
#include "plimora/floorplan/ShellTestSetup.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/world/GroundInteraction.h"
#include "plimora/world/SceneChangeArea.h"

namespace Plimora::Testing {

class GroundTest : public MiboTownEditorTest {
 protected:
  static constexpr const char* kFamily = "77";

  void SetUp() override {
    MiboTownEditorTest::SetUp();
    space = std::make_unique<Network::SpaceServer>(backend);
    backend.Handle("Space/SetTown", [](const Dev::RecordedRequest&) { return Reply::Envelope(200, "ok"); });
    GroundBlueprints::Register();
    const Engine::Status served = ShellTestSetup::ServeShippedBundles(PLIMORA_DEFAULT_BUNDLES);
    ASSERT_TRUE(served.ok()) << served.ToString();
    for (const char* scene : {SceneChangeManager::kThroughScene, "MiboHome"})
      Engine::SceneManager::Register(scene, [](Engine::Scene) {});
    SceneCanvas("PopupCanvas", 20, [](Engine::Transform* canvas) {
      Engine::GameObject* popup = Engine::GameObject::Create("PopupUI", canvas);
      UI::UIBlueprints::BuildPopupUI(*popup);
    });
    ASSERT_NE(UI::PopupUI::Instance(), nullptr);
  }
  void TearDown() override {
    // Nothing the test started may still be on its way when the backend stops.
    FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    MiboTownEditorTest::TearDown();
    backend.Stop();
    space.reset();
  }

  // The signed-in user in family 77 with that role ("0501" host, "0502" member); none leaves the family
  // (and waits for the ground list that leaving fetches).
  void JoinFamily(const char* role) {
    MemberManager* members = MemberManager::Instance();
    if (!role) {
      members->OnFailedGetFamilyData();
      members->familySeqNo = MemberManager::kNoFamily;
      FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; });
      return;
    }
    members->familySeqNo = kFamily;
    Network::FamilyDataResult family;
    family.familySeqNo = kFamily;
    MemberData own(std::to_string(kUser), {}, "나", {});
    own.familyUserTypeCode = std::string(role);
    family.familyUserList = {own};
    members->OnGetFamilyData(family);
  }

  // A plot as its template lays it out, placed with that id and custom name and, in the town, listed
  // in the editor.
  MiboGround* Plot(std::int32_t placedId, const std::string& customName = "", bool listed = true) {
    GameObject* root = GameObject::Create("GroundPlot");
    root->SetActive(false);
    GameObject::Create(EditableObject::kEditColliderName, root->transform())->AddComponent<Engine::BoxCollider>();
    auto* prop = root->AddComponent<EditableObject>();
    prop->PropData().Type = static_cast<std::int32_t>(Codes::Ground);
    prop->SetPlacedId(placedId);
    prop->SetCustomName(customName);
    GameObject* door = GameObject::Create("Door", root->transform());
    door->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* area = door->AddComponent<SceneChangeArea>();
    area->_sceneChangedSpawnPos = GameObject::Create("ReturnSpawn", root->transform())->AddComponent<SpawnSetting>();
    GameObject::Create("Spot", root->transform())->AddComponent<GroundInteraction>();
    auto* ground = root->AddComponent<MiboGround>();
    ground->_miboGroundDoor = area;
    root->SetActive(true);
    ground->Init(prop);
    if (listed) editor->EditableObjects().emplace_back(prop);
    return ground;
  }
  static bool DoorShown(const MiboGround* ground) { return ground->_miboGroundDoor->gameObject()->activeSelf(); }

  static std::filesystem::path OwnFile(std::int32_t idx) { return HomeJsonManager::GetGroundJsonFilePath(kUser, idx); }
  static std::filesystem::path FamilyFile() { return HomeJsonManager::FamilyHomeJsonFilePath(std::stoi(kFamily)); }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    Engine::TestTempFolder::Write(path, text);
  }
  static bool Exists(const std::filesystem::path& path) { return std::filesystem::is_regular_file(path); }
  static std::string Read(const std::filesystem::path& path) { return Engine::TestTempFolder::Read(path); }
  // The server's copy of a ground as the client wraps it for upload.
  static std::string Wrapped(const std::string& homeJson) {
    return Engine::Json::ToJson(Network::GroundTwinServerData{homeJson});
  }
  const Network::SpaceServer::Ground* ServerGround(const std::string& name) {
    for (const Network::SpaceServer::Ground& g : space->UserOf(std::to_string(kUser)).grounds)
      if (g.name == name) return &g;
    return nullptr;
  }
  // The family grounds of the last town save the backend took; none without one.
  std::optional<std::vector<std::int32_t>> SavedFamilyGrounds() const {
    auto sent = backend.LastRequest("Space/SetTown");
    if (!sent) return std::nullopt;
    const Dev::FilePart* file = sent->File("userTownFile");
    if (!file) return std::nullopt;
    Engine::Result<Network::MiboTownServerData> record =
        Engine::Json::FromJson<Network::MiboTownServerData>(file->bytes);
    if (!record || !record->SaveData) return std::nullopt;
    Engine::Result<MiboTownData> town = MiboTownData::Parse(*record->SaveData);
    if (!town) return std::nullopt;
    return town->FamilyGroundIdxs.value_or(std::vector<std::int32_t>{});
  }

  std::unique_ptr<Network::SpaceServer> space;
};

}  // namespace Plimora::Testing
