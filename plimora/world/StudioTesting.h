// StudioTesting: what the studio tests share: the town fixture with the user signed in, the shipped
// default bundle with the studio's templates, an overlay on a cross-scene canvas, the usage reports as
// the backend received them, and the common popups open. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIDontDestoryPanelManager.h"
#include "plimora/ui/ScreenUIBlueprints.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/StudioBlueprints.h"

namespace Plimora::Testing {

class StudioTest : public MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    StudioBlueprints::Register();
    defaultBundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(defaultBundle, nullptr);
    Load("StudioLobby", [] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "CrossSceneCanvas", 5);
      Engine::DontDestroyOnLoad(canvas->gameObject());
      Engine::GameObject* root = Engine::GameObject::Create("ScreenUIManager", canvas->transform());
      root->SetActive(false);
      UI::ScreenUIBlueprints::BuildScreenUIManager(*root);
      canvas->gameObject()->AddComponent<UI::PlimoraUIDontDestoryPanelManager>();
    });
    overlay = ui().RequestGetUI<UI::ScreenUIManager>(true);
    ASSERT_NE(overlay, nullptr);
  }
  void TearDown() override {
    engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    if (defaultBundle) defaultBundle->Unload(true);
    MiboTownTest::TearDown();
  }

  // Entries into a space, as the usage log receives them, once every report sent has arrived.
  std::vector<std::string> SpaceReports() {
    engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    std::vector<std::string> out;
    for (const auto& r : backend.Requests("Usage/CreateUserSpaceUsage"))
      if (r.Field("usageCode") == "2301") out.push_back(r.Field("spaceCode").value_or(""));
    return out;
  }
  static std::vector<UI::PlimoraUICommonPopup*> OpenPopups() {
    std::vector<UI::PlimoraUICommonPopup*> out;
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* common = dynamic_cast<UI::PlimoraUICommonPopup*>(popup.get()))
        if (common->gameObject()->activeInHierarchy()) out.push_back(common);
    return out;
  }
  // The one open popup's text, confirmed.
  std::string Confirm() {
    std::vector<UI::PlimoraUICommonPopup*> popups = OpenPopups();
    EXPECT_EQ(popups.size(), 1u);
    if (popups.empty()) return {};
    const std::string text = popups.back()->content->text();
    EXPECT_TRUE(Engine::UIDriver::Click(popups.back()->confirmButton->gameObject()));
    engine.Frames(20);
    return text;
  }

  std::shared_ptr<Engine::AssetBundle> defaultBundle;
  UI::ScreenUIManager* overlay = nullptr;
};

}  // namespace Plimora::Testing
