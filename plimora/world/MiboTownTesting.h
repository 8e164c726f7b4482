// MiboTownTesting: what the town tests share: the client root, a preference store and the dev backend
// on loopback with the default profile's user (1001) signed in, and the town scene "MiboTown" with its
// editor and four zone gates, each with its own trigger box, a wall, a cloud of two animated puffs, a
// lock and a bridge. The backend's town answer and the town file are set per test. Tests only; main
// thread.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "apps/devbackend/DevBackend.h"
#include "apps/devbackend/Reply.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/Button.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/AppSettings.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/MiboTown.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora::Testing {

using Dev::Reply;
using Json = nlohmann::ordered_json;

class MiboTownTest : public UI::Testing::UISceneTest {
 protected:
  static constexpr int kUser = 1001;

  void SetUp() override {
    UISceneTest::SetUp();
    Engine::Application::SetPersistentDataPath(folder.path());
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    ASSERT_TRUE(backend.LoadProfile(Dev::DevBackend::DefaultProfileFolder()));
    ASSERT_TRUE(backend.Start());
    const std::string json = R"({"productBaseUrl":")" + backend.BaseUrl() + R"(","developBaseUrl":")" +
                             backend.BaseUrl() + "\"}";
    ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), json).ok());
    ASSERT_TRUE(AppSettings::Reload().ok());
    served = folder.path() / "served";
    std::filesystem::create_directories(served);
    backend.ServeFiles("files/", served);
    AddMusic(MiboTown::kMusic);
    SceneChangeManager::Instance()->StartPlimora();  // a later entry: no intro
    client = Client::Instance();
  }
  void TearDown() override { Engine::PlayerPrefs::Close(); }

  // A music clip of 10 s in the downloaded bundle its path names.
  static void AddMusic(const std::string& path) {
    auto [key, bundle] = ResourceManager::GetKey(path, ".mp3");
    ResourceManager::TEST_AddBundleAsset(bundle, key, Engine::AudioClip::Create(path, 10000, 1, 1000));
  }

  void SignIn() {
    Network::ReqSignIn user;  // the default profile's user
    user.account = "devuser01";
    user.password = "devpass01!";
    user.userAccountTypeCode = "7702";
    user.deviceTypeCode = "1501";
    auto signIn = Network::MiboNetworkManager::Instance().SignInV3(user);
    ASSERT_TRUE(FramesUntilReply([&] { return signIn.IsCompleted(); }));
    ASSERT_TRUE(signIn.Result().has_value());
    Network::NetworkManager::Instance()->OnSuccessSigninFromSignIn();
  }
  // Replies arrive on the wall clock.
  template <class Pred>
  bool FramesUntilReply(Pred&& done) {
    return engine.FramesUntilInRealTime([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return done();
    });
  }
  // For a follow-up that must not come: frames until no request has been in flight, its reply
  // handled, for a few frames in a row. A follow-up that a reply starts would be in flight by then,
  // and this waits for it too, so the test sees it however slow the machine.
  bool FramesUntilRepliesSettle() {
    int quietFrames = 0;
    return engine.FramesUntilInRealTime([&] {
      quietFrames = Engine::WebRequest::TEST_InFlight() == 0 ? quietFrames + 1 : 0;
      return quietFrames > kSettleFrames;
    });
  }
  static constexpr int kSettleFrames = 3;

  // The lookup answers with these zone flags and, unless fileName is empty, the served town file.
  void ServeTown(const std::array<const char*, 4>& flags, const std::string& fileName = "town.json",
                 const std::string& saveData = R"({"props":[1]})") {
    if (!fileName.empty()) std::ofstream(served / fileName) << Json{{"SaveData", saveData}}.dump();
    backend.ClearScripts();
    const std::string path = backend.BaseUrl() + "files/" + fileName;
    backend.Script("Space/GetTown", Reply::Envelope(200, "ok", TownAnswer(flags, path)));
  }
  static Json TownAnswer(const std::array<const char*, 4>& flags, const std::string& path) {
    return {{"userTownFilePath", path},   {"userTownArea1OpenYn", flags[0]}, {"userTownArea2OpenYn", flags[1]},
            {"userTownArea3OpenYn", flags[2]}, {"userTownArea4OpenYn", flags[3]}, {"userTownOpenYn", "Y"},
            {"userTownEditYn", "N"},      {"userTownVisitCount", 3},          {"InterestButtonTypeCode", "6502"}};
  }

  void LoadTown() {
    Load("MiboTown", [this] { BuildTown(); });
    town = MiboTown::Instance();
    ASSERT_NE(town, nullptr);
  }
  void BuildTown() {
    editor = Engine::GameObject::Create("MiboTownEditor")->AddComponent<MiboTownEditor>();
    SceneCanvas("DecorateCanvas", 2, [this](Engine::Transform* canvas) {
      auto* root = PanelUnder<PlimoraDecorateEditUI>(canvas, "PlimoraDecorateEditUI", false);
      Engine::GameObject* panel = Engine::GameObject::Create("TownDecorateEditUI", root->transform());
      root->_townDecorateEditUI = panel->AddComponent<TownDecorateEditUI>();
      openToggle = panel->AddComponent<Engine::Toggle>();
      openToggle->SetIsOnWithoutNotify(true);
      root->_townDecorateEditUI->townOpenToggle = openToggle;
      openToggle->onValueChanged.AddListener([this](bool) { ++toggleNotices; });
    });
    Engine::GameObject* root = Engine::GameObject::Create("MiboTown");
    root->SetActive(false);  // wakes once its gates are listed
    manager = root->AddComponent<MiboTownBarrierGateManager>();
    for (int i = 0; i < 4; ++i) manager->MiboTownBarrierGates.emplace_back(MakeGate(i, root->transform()));
    root->AddComponent<MiboTown>()->barrierGateManager = manager;
    root->SetActive(true);
  }
  MiboTownBarrierGate* MakeGate(int i, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("Gate" + std::to_string(i + 1), parent);
    object->transform()->SetPosition({100.0f * (i + 1), 0, 0});  // the player stands at the origin
    object->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* gate = object->AddComponent<MiboTownBarrierGate>();
    gate->_barrierGateNo = static_cast<MiboTownBarrierGate::BarrierGateNo>(i);
    gate->rewardMCoin = 100 * (i + 1);
    gate->_isDetectingWithTags = true;
    gate->_tagsToDetect = {TriggerArea::kPlayerColliderTag};
    Engine::GameObject* wall = Engine::GameObject::Create("Wall", object->transform());
    gate->_wallCollider = wall->AddComponent<Engine::BoxCollider>();
    gate->_cloudeFX = Animated("Cloud", object->transform());
    for (const char* puff : {"Puff1", "Puff2"}) Animated(puff, gate->_cloudeFX->transform());
    gate->_lockersFX = {Animated("Lock", object->transform())};
    gate->_bridgeFX = {Animated("Bridge", object->transform())};
    return gate;
  }
  static Engine::Animator* Animated(const char* name, Engine::Transform* parent) {
    static const auto controller = [] {
      auto made = std::make_shared<Engine::RuntimeAnimatorController>("Cloud");
      made->AddParameter("CloudeStart", Engine::AnimatorControllerParameterType::Trigger);
      made->AddParameter("fade", Engine::AnimatorControllerParameterType::Trigger);
      return made;
    }();
    auto* animator = Engine::GameObject::Create(name, parent)->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
  }
  MiboTownBarrierGate* Gate(int i) const { return manager->Item(i); }
  // The town's button row with its town-edit and ground-twin buttons, started.
  TownInteractionBtnGroup* MakeTownRow() {
    Engine::GameObject* root = Engine::GameObject::Create("TownRow");
    root->SetActive(false);
    auto* row = root->AddComponent<TownInteractionBtnGroup>();
    Engine::GameObject* edit = Engine::GameObject::Create("TownEditBtn", root->transform());
    row->_townEditBtn = edit->AddComponent<InteractionBtn>();
    row->_townEditBtn->_btn = edit->AddComponent<Engine::Button>();
    row->_groundTwinBtn = Engine::GameObject::Create("GroundTwinBtn", root->transform());
    root->SetActive(true);
    engine.Frames(1);
    return row;
  }
  // Zone open by flag, and the state its effects show: no wall, no lock, a bridge.
  void ExpectGate(int i, bool open) const {
    SCOPED_TRACE("gate " + std::to_string(i + 1));
    MiboTownBarrierGate* gate = Gate(i);
    ASSERT_TRUE(gate->IsInitialized());
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    EXPECT_EQ(gate->IsUnlocked(), open);
    EXPECT_EQ(gate->_wallCollider->gameObject()->activeSelf(), !open);
    EXPECT_EQ(gate->_lockersFX[0]->gameObject()->activeSelf(), !open);
    EXPECT_EQ(gate->_bridgeFX[0]->gameObject()->activeSelf(), open);
    EXPECT_EQ(gate->GetComponent<Engine::BoxCollider>()->enabled(), !open);
  }
  // The town's own zone flags, in order, as the last save sent them.
  std::string SentFlags() const {
    auto sent = backend.LastRequest("Space/SetTownArea");
    if (!sent) return "none";
    std::string flags;
    for (int k = 1; k <= 4; ++k)
      flags += sent->Field("userTownArea" + std::to_string(k) + "OpenYn").value_or("?");
    return flags;
  }

  Engine::TestTempFolder folder;
  std::filesystem::path served;
  Dev::DevBackend backend;
  Client* client = nullptr;
  MiboTown* town = nullptr;
  MiboTownEditor* editor = nullptr;
  MiboTownBarrierGateManager* manager = nullptr;
  Engine::Toggle* openToggle = nullptr;  // the town-open toggle of the decorate panel
  int toggleNotices = 0;
};

}  // namespace Plimora::Testing
