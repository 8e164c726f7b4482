// The fixture of NetworkManager's tests, shared by its test files: the backend fixture, the client
// service, a signed-in mirror on demand, and recorders of the two callbacks. Tests only.
#pragma once

#include <string>
#include <vector>

#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkUtility.h"

namespace Plimora::Network {

// What a request's callbacks received.
struct Outcome {
  std::vector<Engine::JsonValue> successes;
  std::vector<std::string> failures;

  NetworkManager::OnSuccess Success() {
    return [this](const Engine::JsonValue& value) { successes.push_back(value); };
  }
  NetworkManager::OnFailure Failure() {
    return [this](const std::string& text) { failures.push_back(text); };
  }
  bool Done() const { return !successes.empty() || !failures.empty(); }
};

class NetworkManagerTest : public BackendTest {
 protected:
  NetworkManager& Client() { return *NetworkManager::Instance(); }

  // The default profile's user signed in on both clients, as the sign-in service leaves them.
  void SignIn() {
    ASSERT_TRUE(Await(MiboNetworkManager::Instance().SignInV3(DevUser())));
    Client().OnSuccessSigninFromSignIn();
    ASSERT_TRUE(Client().IsSignIn());
  }

  // Posts and ticks until a callback ran.
  Outcome PostAndWait(const std::string& path, Engine::WebForm form = {}, bool isOnlyResultValue = true) {
    Outcome outcome;
    Client().Post(path, std::move(form), outcome.Success(), outcome.Failure(), isOnlyResultValue, true);
    EXPECT_TRUE(TickUntil([&] { return outcome.Done(); })) << path;
    return outcome;
  }

  bool IndicatorRequested() const { return NetworkUtility::ActiveRequests() > 0; }
};

}  // namespace Plimora::Network
