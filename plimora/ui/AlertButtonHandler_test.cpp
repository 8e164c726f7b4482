/*
 * Builds a small overlay scene with an alert button, its badge and the push list, then changes the
 * session record to see the badge follow it and clicks the button to see the list open.
 */
#include "plimora/ui/AlertButtonHandler.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/social/PushNotificationUI.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class AlertButtonHandlerTest : public Testing::UISceneTest {};

TEST_F(AlertButtonHandlerTest, OpensThePushListAndShowsTheBadgeForANewPush) {
  AlertButtonHandler* alert = nullptr;
  PushNotificationUI* list = nullptr;
  Load("MiboTown", [&] {
    SceneCanvas("OverlayCanvas", 2, [&](Engine::Transform* canvas) {
      Engine::Button* button = UIBuild::MakeButton("AlertButton", canvas, "", {100, 100}, {800, 400});
      Engine::GameObject* badge = UIBuild::Child("Badge", button->transform(), {20, 20})->gameObject();
      badge->SetActive(false);
      alert = button->gameObject()->AddComponent<AlertButtonHandler>();
      // Assigning the badge after the component was added is early enough, because Update reads
      // the reference afresh each time.
      alert->alertImage = badge;
      list = PanelUnder<PushNotificationUI>(canvas, "PushNotificationUI", false);
    });
  });
  Network::ResSignIn record;
  // Signing in with "N" first shows that a session alone does not light the badge; the later
  // change to "Y" does.
  record.pushNoticeInfo.newPushYn = "N";
  Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  user.SetSignInV2Info(record);
  engine.Frames(1);
  EXPECT_FALSE(alert->alertImage->activeSelf());
  user.SetNewPushYn("Y");
  // The flag reaches the badge through Update, so a frame has to pass before the check.
  engine.Frames(1);
  EXPECT_TRUE(alert->alertImage->activeSelf());

  ASSERT_TRUE(Engine::UIDriver::Click("OverlayCanvas/AlertButton"));
  EXPECT_TRUE(list->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora::UI
