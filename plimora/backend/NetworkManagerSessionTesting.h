// The fixture of the sign-in state tests: the space server (so the account fetch after sign-in gets
// real answers), popups, the start and transit scenes that logout changes to, the sign-in service's
// own sign-in, and expiry texts relative to now in the server's zone. Tests only.
#pragma once

#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/NetworkManagerHomeTesting.h"
#include "plimora/lobby/AppVersionData.h"
#include "plimora/lobby/AuthHelper.h"

namespace Plimora::Network {

class NetworkManagerSessionTest : public NetworkManagerHomeTest {
 protected:
  void SetUp() override {
    NetworkManagerHomeTest::SetUp();
    AppVersionData::Register();
    LoadSceneWithPopups();
    for (const char* scene : {"MiboIntro", "Through"}) Engine::SceneManager::Register(scene, [](Engine::Scene) {});
  }

  // Signs in as the sign-in service does, storing the credentials; waits for the account fetch.
  void SignInAndFetch() {
    ASSERT_TRUE(Await(AuthHelper::SignInV3("devuser01", "devpass01!", UserAccountTypeCodes::ID)));
    Drain();
  }
  UserData& User() { return MiboNetworkManager::Instance().GetUserData(); }

  // "yyyy-MM-ddTHH:mm:ss" at now + seconds, in UTC plus 9 hours, without a zone.
  static std::string ExpiryIn(int seconds) {
    const std::time_t at = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() +
                                                                std::chrono::hours(9) + std::chrono::seconds(seconds));
    std::tm parts{};
    gmtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
  }
  // Moves real time past the 5-second period and runs the frame that starts the check.
  void NextTokenCheck() {
    engine.clock().AdvanceRealTime(NetworkManager::REFRESH_CHECK_PERIOD_SEC + 0.1);
    engine.Frames(1);
  }
  bool LoggedOutTo(const char* scene) {
    return TickUntil([&] { return !Client().IsSignIn() && Engine::SceneManager::GetActiveScene().name() == scene; });
  }
};

}  // namespace Plimora::Network
