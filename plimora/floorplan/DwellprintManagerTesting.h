// The fixture of the twin-home flow's tests: the floor-plan server fixture (dev backend with its
// space server, signed-in user of family 7), a town scene with the UI manager's canvases, the home
// scene to move into, and the templates and shipped bundles registered as the client does. Tests only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/floorplan/FloorplanServerTesting.h"
#include "plimora/floorplan/ShellTestSetup.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PanelBlueprints.h"

namespace Plimora::Testing {

class DwellprintTest : public FloorplanServerTest {
 protected:
  void SetUp() override {
    FloorplanServerTest::SetUp();
    ShellTestSetup::RegisterTemplates();
    UI::PanelBlueprints::Register();
    const Engine::Status served = ShellTestSetup::ServeShippedBundles(PLIMORA_DEFAULT_BUNDLES);
    ASSERT_TRUE(served.ok()) << served.ToString();
    LoadSceneWithPopups();
    Engine::SceneManager::Register("MiboHome", [](Engine::Scene) {});
    SignInAndSettle();
    MemberManager::Instance()->familySeqNo = "7";
    user = Client().UserSeqNo();
    // The user's own family, so the family load on the way home keeps it.
    const Engine::JsonValue family = {{"familySeqNo", "7"},
                                      {"familyUserCount", "1"},
                                      {"familyUserList", Engine::JsonValue::array({{{"userSeqNo", user}}})}};
    backend.Handle("Member/GetFamilyUserInformation",
                   [family](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok", family); });
  }

  // The menu codes of the usage reports the server has seen, in order.
  std::vector<std::string> MenuReports() const {
    std::vector<std::string> out;
    for (const auto& r : backend.Requests("Usage/CreateUserMenuUsage"))
      out.push_back(r.Field("menuCode").value_or("") + ":" + r.Field("usageCode").value_or(""));
    return out;
  }
  // Ticks until the server has seen a request of the path.
  bool Sent(const char* path) {
    return TickUntil([&] { return !backend.Requests(path).empty(); });
  }
  bool Arrived(const std::string& scene) {
    return TickUntil([&] { return Engine::SceneManager::GetActiveScene().name() == scene; });
  }

  std::string user;
};

}  // namespace Plimora::Testing
