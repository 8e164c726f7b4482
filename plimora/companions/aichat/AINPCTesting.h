// AINPCTesting: what the pet chat's tests share: the shipped decorating panel and pet templates with
// the developer signed in with a pet named 뭉치, the missions loaded, the chat's templates as they
// ship, the phone held in landscape, and the dev backend's own category list (연애, 관심사, 대나무),
// AI NPC talk and feedback unless a test scripts others. A canvas is made from its
// template and started at a step as the talk button starts it. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/platform/OrientationDriver.h"
#include "plimora/companions/PetDecorateTesting.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/companions/aichat/AINPCCanvas.h"
#include "plimora/companions/aichat/AINPCPetChatPanel.h"
#include "plimora/companions/aichat/PetTalkDataManager.h"
#include "plimora/games/MissionUIDataManager.h"

namespace Plimora::Testing {

class AINPCTest : public PetDecorateTest {
 protected:
  void SetUp() override {
    PetDecorateTest::SetUp();
    AIChatBlueprints::Register();
    // A pet on the backend, named 뭉치; missions loaded so that the chat's can be completed.
    PetManager* pets = PetManager::Instance();
    ASSERT_TRUE(Await(pets->CreatePetData()));
    PetData named = *pets->PetRecord();
    named.petName = "뭉치";
    ASSERT_TRUE(Await(pets->SavePetData(named)));
    MissionUIDataManager::Instance()->TEST_Forget();
    Await(MissionUIDataManager::Instance()->LoadMissionList());
    SettleRequests();
    backend.ClearRecorded();
    // The phone is held in landscape, as the app runs.
    Engine::OrientationDriver::Hold(Engine::DeviceOrientation::LandscapeLeft);
    engine.Frames(1);
    PetTalkDataManager::Instance() = {};
  }

  void TearDown() override {
    MissionUIDataManager::CleanUpInstance();
    PetDecorateTest::TearDown();
  }

  void ServeCategories(const std::vector<std::string>& names) {
    nlohmann::ordered_json codes = nlohmann::ordered_json::array();
    int code = 1;
    for (const std::string& name : names)
      codes.push_back({{"fullCode", 6000 + code}, {"code", code}, {"codeName", name}, {"codeValue", name}}), ++code;
    backend.Script("Common/GetCodeList",
                   Dev::Reply::Envelope(200, "ok", {{"groupCode", 60}, {"totalItemCount", names.size()},
                                                    {"codeList", codes}}));
  }

  // A canvas made from the shipped template, started at the step.
  AINPCCanvas* OpenCanvas(AINPCPetPanelState state) {
    Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(AINPCCanvas::kBlueprint));
    made->SetActive(true);
    auto* canvas = made->GetComponent<AINPCCanvas>();
    canvas->InitPetPanel(state);
    return canvas;
  }
  // The step shown once the host has settled on it.
  bool ReachStep(const AINPCPetPanel* host, AINPCPetPanelState state) {
    return TickUntil([&] { return host->panelState == state; });
  }
  static std::vector<std::string> ShownSteps(const AINPCPetPanel* host) {
    std::vector<std::string> shown;
    for (const auto& panel : host->panelList)
      if (panel->gameObject()->activeSelf()) shown.push_back(panel->gameObject()->name());
    return shown;
  }
  template <class T>
  static T* Step(const AINPCPetPanel* host) {
    for (const auto& panel : host->panelList)
      if (auto* step = dynamic_cast<T*>(panel.get())) return step;
    return nullptr;
  }
};

}  // namespace Plimora::Testing
