// The guide chat's test fixture: the dev backend playing the backend and the AI chat server (under
// "ainimbi/"), the default bundle as it ships, the chat's templates and a loaded town scene, with the
// road-education chat panel opened through the UI manager. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/companions/aichat/RoadEducationAINimbiChatUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora::Testing {

class AIChatTest : public Network::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    const std::string json = R"({"productBaseUrl":")" + backend.BaseUrl() + R"(","developBaseUrl":")" +
                             backend.BaseUrl() + R"(","aiNimbiBaseUrl":")" + backend.BaseUrl() + R"(ainimbi/"})";
    ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), json).ok());
    ASSERT_TRUE(AppSettings::Reload().ok());
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    AIChatBlueprints::Register();
    UI::Testing::LoadDefaultBundle();
    Engine::SceneManager::Register("MiboTown", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("MiboTown");
    engine.Frames(1);
  }
  RoadEducationAINimbiChatUI* OpenChat() {
    return UI::PlimoraUIManager::Instance().RequestGetUI<RoadEducationAINimbiChatUI>(true);
  }
  // The bubbles on screen as "npc:text" and "user:text".
  static std::vector<std::string> Bubbles(const AINimbiChatUI& chat) {
    std::vector<std::string> out;
    for (const AIChatTalkCellUIBase* cell : chat.Cells())
      out.push_back(std::string(dynamic_cast<const PlayerChatTalkCellUI*>(cell) ? "user:" : "npc:") + cell->Text());
    return out;
  }
  std::size_t Sent(const char* path) const { return backend.Requests(std::string("ainimbi/") + path).size(); }
};

}  // namespace Plimora::Testing
