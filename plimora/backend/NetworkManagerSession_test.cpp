#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/NetworkManagerTesting.h"

namespace Plimora::Network {
namespace {

TEST_F(NetworkManagerTest, SignInCopiesTheSessionAndLogoutRevokesItThenClearsBothClients) {
  int signins = 0, logouts = 0, revoked = 0;
  Client().OnSigninEvent.Add([&] { ++signins; });
  Client().OnLogoutEvent.Add([&] { ++logouts; });
  SignIn();
  EXPECT_EQ(signins, 1);
  const UserData& user = MiboNetworkManager::Instance().GetUserData();
  EXPECT_EQ(Client().UserSeqNoToInt(), user.userSeqNo());
  EXPECT_EQ(Client().AccessToken(), user.accessToken());
  EXPECT_EQ(Client().UserNickname(), user.nickname());
  const std::string token = Client().AccessToken();

  backend.Script("Account/SignOutAndRevoke", Reply::Envelope(200, "ok"));
  Client().StartCoroutine(Client().LogOutRoutine([&] { ++revoked; }));
  EXPECT_FALSE(Client().IsSignIn());
  EXPECT_TRUE(Client().AccessToken().empty());
  EXPECT_FALSE(user.IsSignIn());
  EXPECT_EQ(logouts, 1);
  ASSERT_TRUE(TickUntil([&] { return revoked == 1; }));
  EXPECT_EQ(backend.LastRequest("Account/SignOutAndRevoke")->BearerToken(), token)
      << "the revoke carries the token held when the logout began";
}

TEST_F(NetworkManagerTest, WithoutAHeldPictureTheProfileImageIsTheBuiltInDefault) {
  EXPECT_EQ(NetworkManager::DefaultProfileImg(), nullptr) << "the app lacks it here";
  auto picture = std::make_shared<Engine::Texture2D>(2, 2);
  Engine::Resources::RegisterAsset("_Local/Sprites/DefaultProfileImg", [picture] { return picture; });
  EXPECT_EQ(NetworkManager::DefaultProfileImg(), picture);
  EXPECT_EQ(Client().UserProfileImg(), picture);
}

}  // namespace
}  // namespace Plimora::Network
