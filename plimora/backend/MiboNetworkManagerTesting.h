// The fixture of MiboNetworkManager's tests, shared by its test files. Tests only.
#pragma once

#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora::Network {

class MiboNetworkManagerTest : public BackendTest {
 protected:
  MiboNetworkManager& Client() { return MiboNetworkManager::Instance(); }
  UserData& User() { return Client().GetUserData(); }
  // As the default profile's user.
  void SignIn() { ASSERT_TRUE(Await(Client().SignInV3(DevUser()))); }
};

}  // namespace Plimora::Network
