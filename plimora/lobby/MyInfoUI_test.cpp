/*
 * Exercises the card through its public calls and reads the results back from its text components.
 * One test walks a single card from a signed-out SetInfo through sign-in, a nickname change while
 * shown and another while hidden.
 */
#include "plimora/lobby/MyInfoUI.h"

#include <gtest/gtest.h>

#include "plimora/backend/NetworkManager.h"
#include "plimora/lobby/LobbyScreenTesting.h"

namespace Plimora {
namespace {

class MyInfoUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    Engine::GameObject* card = Engine::UITestScene::MakeRect("MyInfoUI", canvas->transform(), {700, 220})->gameObject();
    info = MyInfoUI::BuildInto(*card);
  }
  MyInfoUI* info = nullptr;
};

TEST_F(MyInfoUITest, TheCardShowsTheModelAndFollowsTheNicknameWhileShown) {
  info->SetInfo({});
  EXPECT_EQ(info->friendCountText->text(), "친구 | 0") << "no signed-in user: zeros";
  EXPECT_EQ(info->todayVisitText->text(), "0");
  EXPECT_EQ(info->totalVisitText->text(), "0");

  SignInAndFetch();
  // The first three numbers land in the friend, today and total texts; the fourth, 7, is compared
  // with nothing here.
  info->SetInfo({12, 3, 1204, 7});
  EXPECT_EQ(info->friendCountText->text(), "친구 | 12");
  EXPECT_EQ(info->todayVisitText->text(), "3");
  EXPECT_EQ(info->totalVisitText->text(), "1204");
  EXPECT_EQ(info->nickNameText->text(), Network::NetworkManager::Instance()->UserNickname());

  // No SetInfo follows, so the new text has to come from the card's own listening.
  Network::NetworkManager::Instance()->OnSuccessSetNickName("새이름");
  EXPECT_EQ(info->nickNameText->text(), "새이름");
  info->gameObject()->SetActive(false);
  Network::NetworkManager::Instance()->OnSuccessSetNickName("다른이름");
  EXPECT_EQ(info->nickNameText->text(), "새이름") << "a hidden card no longer listens";
}

}  // namespace
}  // namespace Plimora
