/*
 * Runs the shipped notification panel against the dev backend and checks rows, arrows, mark and
 * recorded requests together. The panel starts its loads and reports without handing out a task,
 * so the tests tick the engine until the expected state appears. Read state is kept by the
 * backend, so within a test the order of steps matters: a page that was left once comes back as
 * read. The wording of send times is checked apart, with the clock held still.
 */
#include "plimora/social/PushNotificationCommonUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Image.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/social/PushNotificationScrollItem.h"
#include "plimora/social/PushNotificationUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora {
namespace {

// The shipped panel (three rows a page) on the dev backend, signed in as 1002, who has five
// pushes: the three newest unread, the two oldest read. The client's clock reads the backend's
// zone, so the send times it gives compare as on a phone in that zone.
class PushNotificationCommonUITest : public Network::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // The rows per page follow from the list area's height, so the screen gets a known size before
    // any UI is made.
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    bundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(bundle, nullptr);
    Engine::SceneManager::Register("Town", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Town");
    engine.Frames(1);
    Network::ReqSignIn second = DevUser();
    second.account = "devuser02";
    second.password = "devpass02!";
    ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().SignInV3(second)));
    Engine::WallClock::TEST_Set(std::chrono::system_clock::now(), std::chrono::hours(9));
  }
  void TearDown() override {
    Engine::WallClock::Reset();
    // TearDown runs even when SetUp stopped at a failed assertion, so the bundle may still be
    // null.
    if (bundle) bundle->Unload(true);
    BackendTest::TearDown();
  }
  // Returns while the first page is still loading, so callers wait for the state they need before
  // reading rows.
  PushNotificationCommonUI& Open() {
    auto* panel = UI::PlimoraUIManager::Instance().RequestGetUI<PushNotificationUI>(true);
    EXPECT_NE(panel, nullptr);
    panel->Show();
    return *panel->commonUI;
  }
  // Each shown row: its text's first word, "*" while it looks unread.
  static std::vector<std::string> Rows(const PushNotificationCommonUI& list) {
    std::vector<std::string> out;
    for (Engine::Transform* row : list.contentsArea->children()) {
      auto* item = row->gameObject()->GetComponent<PushNotificationScrollItem>();
      if (!item) continue;
      // Both signs of an unread row must agree, the new mark and the first colour; a row with just
      // one of them is listed as read.
      const bool unread = item->newImage->activeSelf() && item->GetComponent<Engine::Image>()->color() == item->colors[0];
      out.push_back(item->timeText->text() + (unread ? "*" : ""));
    }
    return out;
  }
  bool PageShows(const PushNotificationCommonUI& list, const std::string& page, std::size_t rows) {
    // The page text keeps its old value until an answer arrives, while the old rows are already
    // being removed, so neither would be enough alone.
    return TickUntil([&] { return list.pageText->text() == page && Rows(list).size() == rows; });
  }
  std::size_t Sent(const char* path) const { return backend.Requests(path).size(); }

  std::shared_ptr<Engine::AssetBundle> bundle;
};

TEST_F(PushNotificationCommonUITest, SendTimesReadRelativeToNow) {
  // With the clock at 10:00:00, 08:30 is 90 minutes ago and rounds down to one hour, and a time
  // five minutes ahead reads as now. The 23rd at 10:00:01 is a second short of seven days, hence 6
  // days, while eight days is just long ago. A day the calendar lacks gives an empty text, as does
  // text that is no date.
  Engine::WallClock::TEST_SetLocal({2026, 12, 30, 10, 0}, std::chrono::hours(9));
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-30T09:59:30", "지금"},          {"2026-12-30T09:59:30.517", "지금"},
      {"2026-12-30T10:05:00", "지금"},          {"2026-12-30T09:15:00", "45분전"},
      {"2026-12-30T08:30:00", "1시간전"},       {"2026-12-29T10:00:01", "23시간전"},
      {"2026-12-23T10:00:01", "6일전"},         {"2026-12-22T10:00:00", "오래 전"},
      {"2026-02-30T10:00:00", ""},              {"garbage", ""},
  };
  for (const auto& [sent, shown] : cases) EXPECT_EQ(PushNotificationScrollItem::ReceivedTime(sent), shown) << sent;
}

TEST_F(PushNotificationCommonUITest, PagingOnReportsTheShownUnreadRowsOnceAndTheMarkFollowsTheFlag) {
  PushNotificationCommonUI& list = Open();
  EXPECT_EQ(list.ItemCountPerPage(), 3);
  ASSERT_TRUE(PageShows(list, "1/2", 3));
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"지금*", "30분전*", "1시간전*"}));
  EXPECT_TRUE(TickUntil([&] { return list.alertObject->activeSelf(); })) << "the sign-in said there are unread pushes";
  EXPECT_FALSE(list.leftButton->interactable());
  EXPECT_TRUE(list.rightButton->interactable());
  EXPECT_EQ(backend.LastRequest("Communication/GetPushNotiListByPage")->Field("itemCountPage"), "3");

  list.rightButton->onClick.Invoke();
  ASSERT_TRUE(PageShows(list, "2/2", 2));
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"3일전", "오래 전"}));
  EXPECT_FALSE(list.rightButton->interactable()) << "the last page";
  // The report runs beside the page load, so page two may show before it is through. The flag is
  // asked for last; once that request is recorded, the report must be too and needs no wait of its
  // own.
  ASSERT_TRUE(TickUntil([&] { return Sent("Account/GetNewPushYn") == 1; }));
  ASSERT_EQ(Sent("Communication/UpdatePushNotiReadYN"), 1u);
  // The numbers stand in row order, newest first, and all go in one request.
  EXPECT_EQ(backend.LastRequest("Communication/UpdatePushNotiReadYN")->Field("pushMessageSeqNo"), "[5,4,3]");
  EXPECT_TRUE(TickUntil([&] { return !list.alertObject->activeSelf(); })) << "nothing unread is left";

  // A page of read rows reports nothing, going back or leaving.
  list.leftButton->onClick.Invoke();
  ASSERT_TRUE(PageShows(list, "1/2", 3));
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"지금", "30분전", "1시간전"})) << "read on the backend now";
  list.backButton->onClick.Invoke();
  EXPECT_FALSE(list.gameObject()->activeInHierarchy());
  // Nothing should happen here, so there is no state to wait for; a few frames give a stray
  // request time to be recorded.
  engine.Frames(5);
  EXPECT_EQ(Sent("Communication/UpdatePushNotiReadYN"), 1u);
  EXPECT_EQ(Sent("Account/GetNewPushYn"), 1u);
}

TEST_F(PushNotificationCommonUITest, FailuresShowTheEmptyViewOrLeaveTheRowsUnreadWithTheFlagAskedAllTheSame) {
  // Scripted before Open, which starts the first load at once.
  backend.Script("Communication/GetPushNotiListByPage", Network::Reply::Envelope(10300, "no"));
  PushNotificationCommonUI& list = Open();
  ASSERT_TRUE(TickUntil([&] { return list.noAlertObject->activeSelf(); }));
  EXPECT_FALSE(list.scrollView->activeSelf());
  EXPECT_EQ(list.pageText->text(), "1/1");
  EXPECT_FALSE(list.rightButton->interactable());

  backend.ClearScripts();
  backend.Script("Communication/UpdatePushNotiReadYN", Network::Reply::Envelope(10300, "no"));
  // Showing the open panel again returns to the first page and loads it anew, this time with the
  // backend's own answer.
  list.Show();
  ASSERT_TRUE(PageShows(list, "1/2", 3));
  EXPECT_TRUE(list.scrollView->activeSelf());
  EXPECT_FALSE(list.noAlertObject->activeSelf());
  list.backButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return Sent("Account/GetNewPushYn") == 1; }));
  // activeSelf is the mark's own switch, so it can be read although the panel around it has
  // closed.
  ASSERT_TRUE(TickUntil([&] { return list.alertObject->activeSelf(); })) << "still unread on the backend";
}

}  // namespace
}  // namespace Plimora
