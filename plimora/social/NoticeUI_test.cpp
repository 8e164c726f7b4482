/*
 * Drives the shipped notice panel against the dev backend and checks what a user would notice:
 * label texts, active objects, opened links and the stored do-not-show date. The fixture signs in,
 * serves one picture and fixes the clock, and its helpers build boards and collect the pages made
 * from them. The tests press the panel's own buttons, then tick the engine until pictures, page
 * turns or the closing task have come through. Time for the daily mark moves only when a test
 * advances the clock.
 */
#include "plimora/social/NoticeUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/platform/NativePhone.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/social/NoticeItem.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora {
namespace {

using Code = Network::PopupPostTypeCodes;
using Post = Network::ResGetPopupPostListForAppStart::Post;

// The shipped notice panel on the dev backend, which serves the posts' pictures; the preference
// store is the real one in the test's data folder and the clock is the test's.
class NoticeUITest : public Network::BackendTest {
 protected:
  // The base comes first, since the engine, the data folder and the backend used below belong to
  // it. The picture is 8 pixels wide, which is how the page test recognises it once loaded.
  void SetUp() override {
    BackendTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    bundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(bundle, nullptr);
    Engine::SceneManager::Register("Notices", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Notices");
    engine.Frames(1);
    Engine::WriteFile(folder.path() / "served/notice.png", Engine::PngBytes(8, 6, Engine::Color::red()));
    backend.ServeFiles("files/", folder.path() / "served");
    ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().SignInV3(DevUser())));
    // Starting at exactly 10:00 makes the stored date predictable and puts the end of the mark at
    // 10:00 the next day.
    Engine::WallClock::TEST_SetLocal({2026, 12, 30, 10, 0}, std::chrono::hours(9));
  }
  // Runs even when an assertion stopped SetUp, so the bundle may still be null. The clock is reset
  // so that the fixed time does not reach other tests.
  void TearDown() override {
    Engine::WallClock::Reset();
    if (bundle) bundle->Unload(true);
    BackendTest::TearDown();
  }
  // Null when the manager has no such panel or it is not a NoticeUI, so callers assert on the
  // result before using it.
  static NoticeUI* Panel(const char* name = "EventNoticeUI") {
    return dynamic_cast<NoticeUI*>(UI::PlimoraUIManager::Instance().PeekUI(name));
  }
  static Post MakePost(std::string title, std::string picture = "", std::string link = "") {
    Post post;
    post.postTitleName = std::move(title);
    post.postImage1FilePath = std::move(picture);
    post.postWebUrlPath = std::move(link);
    return post;
  }
  // A negative total means the number of posts given; passing another lets the board's count
  // differ from its list, as with 3 posts and a total of 9. The size is read before the posts are
  // moved away.
  static NoticeUI::PostBoard Board(std::vector<Post> posts, int total = -1) {
    NoticeUI::PostBoard board;
    board.totalPostCount = total < 0 ? static_cast<int>(posts.size()) : total;
    board.postList = std::move(posts);
    return board;
  }
  // Looks only at the direct children of the scroll area and keeps their order, which lets a test
  // match page i with post i.
  static std::vector<NoticeItem*> Pages(const NoticeUI& notice) {
    std::vector<NoticeItem*> out;
    for (Engine::Transform* child : notice.scrollArea->children())
      if (auto* page = child->gameObject()->GetComponent<NoticeItem>()) out.push_back(page);
    return out;
  }
  // Opens the kind's panel when it may show, closes it with the toggle as given, and waits for
  // the close to reach the one who opened it.
  void ShowAndClose(Code code, bool toggleOn) {
    // Events has a panel of its own; the other kinds go through the news panel. The kind must be
    // set before IsShow, because it selects the stored date that is examined.
    NoticeUI* notice = Panel(code == Code::Events ? "EventNoticeUI" : "NewsNoticeUI");
    ASSERT_NE(notice, nullptr);
    notice->SetPopupTypeCode(code);
    ASSERT_TRUE(notice->IsShow());
    Engine::Task<> closed = notice->Show(Board({MakePost("공지")}), false);
    // Set after opening, since a freshly shown panel is expected to have its toggle off.
    notice->toggle->SetIsOn(toggleOn);
    notice->closeButton->onClick.Invoke();
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    // The panel is inactive as soon as the button is pressed, but the task ends on a later tick,
    // so the helper has to keep ticking.
    ASSERT_TRUE(TickUntil([&] { return closed.IsCompleted(); }));
    EXPECT_TRUE(Pages(*notice).empty()) << "closing destroys the pages";
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
};

TEST_F(NoticeUITest, PagesShowEachPostsPictureAndCutTitleAndCountThePagesMade) {
  NoticeUI* notice = Panel();
  ASSERT_NE(notice, nullptr);
  // 14 Hangul syllables and 6 digits make 20 characters but 48 bytes in UTF-8. A cut at 20 bytes
  // would fall inside the seventh syllable, so this title tells counting characters from counting
  // bytes.
  const std::string twenty = "가나다라마바사아자차카타파하012345";
  // The first title has 21 characters, one over the limit. The total of 9 disagrees with the 3
  // posts on purpose, so the counter shows which number it uses.
  notice->Show(Board({MakePost(twenty + "7", "files/notice.png"), MakePost(twenty), MakePost("<b>큰</b> 소식")}, 9),
               false)
      .Forget();
  ASSERT_TRUE(notice->gameObject()->activeSelf());
  EXPECT_TRUE(notice->toggle->gameObject()->activeSelf());
  EXPECT_FALSE(notice->toggle->isOn());
  std::vector<NoticeItem*> pages = Pages(*notice);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0]->text->text(), twenty) << "cut to 20 characters";
  EXPECT_EQ(pages[1]->text->text(), twenty) << "20 characters stay whole";
  EXPECT_EQ(pages[2]->text->text(), Engine::RichTextMarkup::Escape("<b>큰</b> 소식"));
  EXPECT_EQ(notice->pageText->text(), "1/3") << "the pages made, not the board's count";
  EXPECT_FALSE(pages[0]->image->enabled()) << "hidden until the picture is in";
  ASSERT_TRUE(TickUntil([&] { return pages[0]->image->enabled(); }));
  EXPECT_EQ(pages[0]->image->sprite()->rect().width, 8);

  // Advances by itself every 2 s of game time, wrapping after the last page.
  for (const char* expected : {"2/3", "3/3", "1/3"}) {
    ASSERT_TRUE(TickUntil([&] { return notice->pageText->text() == expected; })) << expected;
  }
  notice->closeButton->onClick.Invoke();
}

// Covers plain http, script, intent, file and app schemes and an empty link next to the single
// https one, which must reach the browser unchanged, query included.
TEST_F(NoticeUITest, OnlyAnHttpsLinkOpensInTheBrowser) {
  const struct {
    const char* link;
    bool opens;
  } cases[] = {
      {"https://news.example.test/posts/7?from=app", true},
      {"http://news.example.test/posts/7", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"file:///data/data/app/prefs.xml", false},
      {"plimora://shop", false},
      {"", false},
  };
  NoticeUI* notice = Panel();
  ASSERT_NE(notice, nullptr);
  std::vector<Post> posts;
  for (const auto& c : cases) posts.push_back(MakePost("공지", "", c.link));
  notice->Show(Board(posts), true).Forget();
  std::vector<NoticeItem*> pages = Pages(*notice);
  // Page i is checked against case i below, so the numbers must agree before either is indexed.
  ASSERT_EQ(pages.size(), std::size(cases));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(cases[i].link);
    // The list of opened links keeps growing, so each press is judged by the change in its length:
    // one more for the https link, none for the others.
    const std::size_t before = Engine::NativePhone::OpenedUrls().size();
    pages[i]->button->onClick.Invoke();
    const std::vector<std::string> opened = Engine::NativePhone::OpenedUrls();
    ASSERT_EQ(opened.size(), before + (cases[i].opens ? 1 : 0));
    if (cases[i].opens) {
      EXPECT_EQ(opened.back(), cases[i].link);
    }
  }
  notice->closeButton->onClick.Invoke();
}

// Follows one mark through its life: not written with the toggle off, written with it on, still
// valid after 23 hours 59 minutes, and dropped at 24 hours. Both closings happen at the fixed
// 10:00.
TEST_F(NoticeUITest, TheTodayToggleHidesOnlyItsKindForAWholeDay) {
  ShowAndClose(Code::News, false);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(NoticeUI::CloseDateKey(Code::News))) << "toggle off: nothing kept";

  ShowAndClose(Code::News, true);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("News_NoticeCloseDate"), "2026-12-30 10:00:00");
  NoticeUI* news = Panel("NewsNoticeUI");
  // These kinds are asked on the same panel object that just stored the News mark, so a mark tied
  // to the panel instead of the kind would fail here.
  for (Code other : {Code::Guids, Code::Events}) {
    news->SetPopupTypeCode(other);
    EXPECT_TRUE(news->IsShow()) << Network::MemberName(other) << " shares the panel, not the mark";
  }
  news->SetPopupTypeCode(Code::News);
  Engine::WallClock::TEST_Advance(std::chrono::hours(23) + std::chrono::minutes(59));
  EXPECT_FALSE(news->IsShow()) << "09:59 the next day";
  // Asking while the mark is valid must not remove it, or the notice would return on the next
  // question.
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("News_NoticeCloseDate"));
  Engine::WallClock::TEST_Advance(std::chrono::minutes(1));
  EXPECT_TRUE(news->IsShow()) << "10:00 the next day";
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("News_NoticeCloseDate")) << "an expired mark is dropped";

  // Shown on demand, the toggle is hidden and nothing is kept, whatever its state.
  NoticeUI* events = Panel();
  Engine::Task<> closed = events->Show(Board({MakePost("이벤트")}), true);
  EXPECT_FALSE(events->toggle->gameObject()->activeSelf());
  // Turned on although hidden, to show that closing looks at whether the toggle was offered and
  // not only at its state.
  events->toggle->SetIsOn(true);
  events->closeButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return closed.IsCompleted(); }));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(NoticeUI::CloseDateKey(Code::Events)));
}

TEST_F(NoticeUITest, AStoredDateThatIsNoDateLetsTheNoticeShowAndIsDropped) {
  // A wrong field order, a well-formed text with month 13, and no date at all: the second passes a
  // check of the layout alone and fails only when the values are checked.
  for (const char* stored : {"30/12/2026 10:00", "2026-13-01 10:00:00", "garbage"}) {
    SCOPED_TRACE(stored);
    Engine::PlayerPrefs::SetString("Events_NoticeCloseDate", stored);
    // No kind is set here, so the panel asks for its initial one, Events, which matches the key
    // written above.
    EXPECT_TRUE(Panel()->IsShow());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Events_NoticeCloseDate"));
  }
}

}  // namespace
}  // namespace Plimora
