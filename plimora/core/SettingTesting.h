// The fixture of the settings panel's tests: the dev backend with the UI manager's canvases, the
// consent result popup's template, menu usage reports answered and read back, and the panel
// shown and its objects found by path as the UI driver sees them. Tests only; main thread.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/Setting.h"
#include "plimora/lobby/PlimoraUIAdPermissionResultPopup.h"

namespace Plimora {

class SettingTest : public Network::NetworkManagerTest {
 protected:
  static constexpr const char* kMenuPath = "Usage/CreateUserMenuUsage";
  using Sent = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    NetworkManagerTest::SetUp();
    PlimoraUIAdPermissionResultPopup::RegisterTemplate();
    LoadSceneWithPopups();
    backend.Handle(kMenuPath, [](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok"); });
  }

  // Made and shown, its first frame run.
  Setting* Show() {
    Setting* setting = Setting::Instance();
    EXPECT_NE(setting, nullptr);
    if (!setting) return nullptr;
    setting->ShowSetting();
    engine.Frames(1);
    return setting;
  }
  // "Main/SoundToggle": an object of the shown panel.
  static std::string PathOf(const std::string& inPanel) { return "SettingUI(Clone)/Setting/" + inPanel; }
  static Engine::GameObject* Find(const std::string& inPanel) { return Engine::UIDriver::Find(PathOf(inPanel)); }
  static bool Click(const std::string& inPanel) { return Engine::UIDriver::Click(PathOf(inPanel)); }

  // (menu code, usage code) of every menu report, in order.
  Sent MenuReports() const {
    Sent out;
    for (const auto& r : backend.Requests(kMenuPath))
      out.emplace_back(r.Field("menuCode").value_or(""), r.Field("usageCode").value_or(""));
    return out;
  }
  bool MenuReportsReach(std::size_t count) {
    return TickUntil([&] { return backend.Requests(kMenuPath).size() >= count; });
  }
  // Lets replies to anything sent arrive.
  void Settle() { (void)TickUntil([] { return false; }, std::chrono::milliseconds(150)); }
};

}  // namespace Plimora
