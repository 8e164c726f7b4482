/*
 * Checks the settings panel as a user meets it: moving between its pages, the menu reports this
 * causes, and the sound and push toggles against their stored values. Objects are found and
 * clicked by their path in the shown panel, and reports are read back from the dev backend.
 * Closing destroys the panel, so tests that need fresh state close it and show it again.
 */
#include "plimora/core/Setting.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/SettingTesting.h"
#include "plimora/core/SoundManager.h"
#include "plimora/lobby/AccountManagerUI.h"
#include "plimora/social/QnAManager.h"

namespace Plimora {
namespace {

// Follows one route through the pages to the close. The final list shows that going back to the
// main page and opening the account detail page add no reports of their own.
TEST_F(SettingTest, EachPageReportsItsMenuAndClosingLeavesTheCurrentOne) {
  SignInAndSettle();
  ASSERT_NE(Show(), nullptr);
  EXPECT_EQ(Find("Main/VersionText")->GetComponent<Engine::Text>()->text(), "v" + Engine::Application::version());
  ASSERT_TRUE(MenuReportsReach(1));

  ASSERT_TRUE(Click("Main/PermissionButton"));
  EXPECT_FALSE(Find("Main")->activeSelf());
  EXPECT_TRUE(Find("Permission")->activeSelf());
  ASSERT_TRUE(MenuReportsReach(3));  // the main page is left before the permission page is entered
  ASSERT_TRUE(Click("Permission/BackButton"));
  // The leave report holds the code until its reply; a page opened before would leave it again.
  ASSERT_TRUE(TickUntil([&] { return Client().CurrentMenuCode().empty(); }));
  EXPECT_TRUE(Find("Main")->activeSelf());

  // The back button sent the fourth report and entering the account manager sends the fifth.
  ASSERT_TRUE(Click("Main/AccountManagerButton"));
  EXPECT_TRUE(Find("AccountManager")->activeSelf());
  ASSERT_TRUE(MenuReportsReach(5));
  ASSERT_TRUE(Click("AccountManager/AccountDetailButton"));
  EXPECT_TRUE(Find("AccountDetail")->activeSelf());
  EXPECT_FALSE(Find("AccountManager")->activeSelf());

  // A Ref reads as null once its object is destroyed, which lets the test see the panel go. The
  // singleton is already null right after closing; the object is checked a frame later.
  Engine::Ref<Engine::GameObject> root = Engine::UIDriver::Find("SettingUI(Clone)");
  Setting::GetInstance()->OnClickCloseBtn();
  EXPECT_TRUE(Setting::IsNull());
  engine.Frames(1);
  EXPECT_FALSE(root) << "closing destroys the panel with all its pages";
  ASSERT_TRUE(MenuReportsReach(6));
  // Waits for late replies, so that a surplus report would appear in the exact comparison.
  Settle();
  EXPECT_EQ(MenuReports(), (Sent{{"2213", "2301"},
                                 {"2213", "2302"},
                                 {"2216", "2301"},
                                 {"2216", "2302"},
                                 {"2214", "2301"},
                                 {"2214", "2302"}}));
  EXPECT_TRUE(Client().CurrentMenuCode().empty());
  EXPECT_NE(Setting::Instance(), nullptr) << "the next access makes a fresh panel";
}

// The first half proves that closing sends a single exit. The second enters two further menus from
// the main page and expects each to be left before the next is entered.
TEST_F(SettingTest, ClosingFromTheMainPageSendsOneExitAndQuestionsAndControllerEnterTheirMenus) {
  SignInAndSettle();
  Show();
  ASSERT_TRUE(MenuReportsReach(1));
  ASSERT_TRUE(Click("Main/CloseButton"));
  ASSERT_TRUE(MenuReportsReach(2));
  Settle();
  EXPECT_EQ(MenuReports(), (Sent{{"2213", "2301"}, {"2213", "2302"}}));

  // Restarts the report count at zero for the second run of the panel.
  backend.ClearRecorded();
  Show();
  ASSERT_TRUE(MenuReportsReach(1));
  ASSERT_TRUE(Click("Main/QnAButton"));
  ASSERT_TRUE(MenuReportsReach(3));
  EXPECT_EQ(Engine::FindObjectsOfType<QnAManager>().size(), 1u) << "the question form is made from its template";
  Engine::FindObjectsOfType<QnAManager>()[0]->OnClickCloseQnA();  // it covers the settings
  engine.Frames(1);
  ASSERT_TRUE(Click("Main/ControllerButton"));
  // The fourth report leaves the question menu and the fifth enters the controller menu.
  ASSERT_TRUE(MenuReportsReach(5));
  Settle();
  EXPECT_EQ(MenuReports(), (Sent{{"2213", "2301"}, {"2213", "2302"}, {"2217", "2301"}, {"2217", "2302"}, {"2221", "2301"}}));
}

// Page changes work without a session, including the way back from a nested page; only the reports
// are missing.
TEST_F(SettingTest, SignedOutThePagesOpenWithoutReports) {
  Show();
  ASSERT_TRUE(Click("Main/AccountManagerButton"));
  ASSERT_TRUE(Click("AccountManager/SchoolInfoButton"));
  EXPECT_TRUE(Find("SchoolInfoDetail")->activeSelf());
  ASSERT_TRUE(Click("SchoolInfoDetail/BackButton"));
  EXPECT_TRUE(Find("AccountManager")->activeSelf());
  EXPECT_EQ(Setting::GetInstance()->GetAccountManagerUI()->gameObject(), Find("AccountManager"));
  Setting::GetInstance()->OnClickCloseBtn();
  // Gives a wrongly sent report time to arrive before the list is expected to be empty.
  Settle();
  EXPECT_TRUE(MenuReports().empty());
}

// Only a stored "Y" means sound off. A missing, empty, "N" or unknown entry shows the toggle on.
TEST_F(SettingTest, TheSoundToggleFollowsTheStoredSettingAndStoresItsChanges) {
  const struct {
    const char* stored;  // null: no entry
    bool toggleOn;
  } cases[] = {{nullptr, true}, {"N", true}, {"", true}, {"Y", false}, {"maybe", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    // Clears the previous row's value, without which the row with no entry would read that one.
    Engine::PlayerPrefs::DeleteKey(SoundManager::kSoundOffKey);
    if (c.stored) Engine::PlayerPrefs::SetString(SoundManager::kSoundOffKey, c.stored);
    Show();
    EXPECT_EQ(Find("Main/SoundToggle")->GetComponent<Engine::Toggle>()->isOn(), c.toggleOn);
    // Closing makes the next Show build a new panel that reads the store again.
    Setting::GetInstance()->OnClickCloseBtn();
    engine.Frames(1);
  }

  Engine::PlayerPrefs::DeleteKey(SoundManager::kSoundOffKey);
  Show();
  ASSERT_TRUE(Click("Main/SoundToggle"));
  EXPECT_EQ(Engine::PlayerPrefs::GetString(SoundManager::kSoundOffKey), "Y");
  EXPECT_EQ(SoundManager::Instance()->SettingVol(), 0.0f) << "sound off mutes";
  ASSERT_TRUE(Click("Main/SoundToggle"));
  EXPECT_EQ(Engine::PlayerPrefs::GetString(SoundManager::kSoundOffKey), "N");
  EXPECT_EQ(SoundManager::Instance()->SettingVol(), 1.0f);
}

// The push setting is changed behind the panel's back while it is hidden, to prove that showing it
// reads the value anew.
TEST_F(SettingTest, ThePushToggleShowsThePushSettingEachTimeAndStoresAChange) {
  CloudServicesManager::SetActiveFCMPushBell(false);
  Show();
  auto* push = Find("Main/PushToggle")->GetComponent<Engine::Toggle>();
  EXPECT_FALSE(push->isOn());
  ASSERT_TRUE(Click("Main/PushToggle"));
  EXPECT_EQ(Engine::PlayerPrefs::GetString(CloudServicesManager::kPushBellKey), "Y");

  Setting* setting = Setting::GetInstance();
  setting->gameObject()->SetActive(false);
  CloudServicesManager::SetActiveFCMPushBell(false);
  setting->ShowSetting();
  EXPECT_FALSE(push->isOn()) << "read again when shown";
  // Calls the handler directly with the value the toggle already shows; it must still store "N".
  setting->OnChangeFCMToggle(false);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(CloudServicesManager::kPushBellKey), "N");
  ASSERT_TRUE(Click("Main/PushToggle"));
  EXPECT_TRUE(CloudServicesManager::GetActiveFCMPushBell());
}

}  // namespace
}  // namespace Plimora
