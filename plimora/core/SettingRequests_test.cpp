/*
 * Drives the settings panel through its own buttons against a recording dev backend, then checks
 * both what was sent and what the user sees. The consent cases click a document button, wait for
 * the web page, press the page's button and confirm the popup, and only that last step runs the
 * consent's action. The notice fixture builds on the same setup and adds a scene holding the event
 * panel. Replies arrive on later ticks, so checks that depend on them wait with TickUntil or
 * Settle first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/UITestScene.h"
#include "plimora/core/AppSettings.h"
#include "plimora/core/SettingTesting.h"
#include "plimora/lobby/AccountDetailUI.h"
#include "plimora/media/MiboWebView.h"
#include "plimora/social/NoticeUI.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"

namespace Plimora {
namespace {

constexpr const char* kTermsPath = "Account/SetTerms";
constexpr const char* kBoardPath = "Board/GetPopupPostListForAppStart";

// The backend keeps what it is sent and answers with it, as the account service does.
Dev::Reply EchoTerms(const Dev::RecordedRequest& r) {
  // Echoing the form makes the stored consent follow what was really sent: a wrong value in the
  // request would also show up in the user data afterwards.
  nlohmann::ordered_json result;
  for (const auto& [key, value] : r.form) result[key] = value;
  return Dev::Reply::Envelope(200, "ok", result);
}

class SettingRequestsTest : public SettingTest {
 protected:
  void SetUp() override {
    // Registered before the base SetUp, so the template exists by the time a test opens a page.
    MiboWebView::RegisterTemplate();  // as the app does at start
    SettingTest::SetUp();
  }
  // The page has loaded in the web view.
  bool PageLoaded() { return TickUntil([] { return Page().IsPageShown(); }); }
  // Confirms the consent control's popup, which runs the page's action. Pressed, not tapped: this
  // scene's settings canvas lies above the popup canvas.
  void ConfirmPopup() {
    // Takes the last active popup, the one opened most recently. A failed ASSERT here leaves only
    // this helper, not the calling test.
    const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
    ASSERT_FALSE(popups.empty());
    auto* popup = dynamic_cast<UI::PlimoraUIConfirmPopup*>(popups.back().get());
    ASSERT_NE(popup, nullptr);
    popup->ConfirmButton()->onClick.Invoke();
  }
  // Drops the base's last character before appending the path, so the configured base must not be
  // empty.
  std::string DocumentUrl(const Setting::Document& document) const {
    std::string base = AppSettings::Current().documentBaseUrl;
    base.pop_back();
    return base + std::string(document.path);
  }
  static MiboWebView& Page() { return *MiboWebView::Instance(); }
  // The consent result popups made and not closed.
  static std::vector<PlimoraUIAdPermissionResultPopup*> ResultPopups() {
    // Filters by type, because the manager's list can hold other popups as well, such as the
    // confirm popup.
    std::vector<PlimoraUIAdPermissionResultPopup*> out;
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* result = dynamic_cast<PlimoraUIAdPermissionResultPopup*>(popup.get())) out.push_back(result);
    return out;
  }
};

// Walks through all six documents in one panel and checks address, title and whether the page
// offers its consent button. The licence comes last because the menu checks after the loop depend
// on its page still being open.
TEST_F(SettingRequestsTest, EachDocumentOpensItsPageAndOnlyConsentsOfferTheirButton) {
  SignInAndSettle();
  Show();
  ASSERT_TRUE(Click("Main/PermissionButton"));
  const struct {
    const char* button;
    Setting::Document document;
    bool consent;
  } cases[] = {{"ServiceButton", Setting::kService, false},
               {"PrivacyButton", Setting::kPrivacy, false},
               {"PersonalButton", Setting::kPersonal, true},
               {"MarketingReceiveButton", Setting::kMarketingReceive, true},
               {"MarketingCollectButton", Setting::kMarketingCollect, true},
               {"LicenseButton", Setting::kLicense, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    if (Page().IsShown()) Page().Hide();  // the page covers the settings
    ASSERT_TRUE(Click(std::string("Permission/") + c.button));
    EXPECT_TRUE(Page().IsShown());
    // The page shows at once but loads later, so its address, title and button are read only after
    // loading.
    ASSERT_TRUE(PageLoaded());
    EXPECT_EQ(Page().Url(), DocumentUrl(c.document));
    EXPECT_EQ(Page().Title(), c.document.title);
    EXPECT_EQ(Page().IsInteractionButtonShown(), c.consent);
  }
  // The licence page was entered as its own menu and is left when its page hides.
  ASSERT_TRUE(MenuReportsReach(5));
  // Five reports are due here: the main page entered and left, the permission page entered and
  // left, the licence entered. Hiding the page adds the sixth.
  EXPECT_EQ(Client().CurrentMenuCode(), "2215");
  Page().Hide();
  ASSERT_TRUE(MenuReportsReach(6));
  EXPECT_EQ(MenuReports().back(), (std::pair<std::string, std::string>{"2215", "2302"}));
}

// The cases build on each other, as every answer is stored. Receive and Collect go from on/on to
// off/on, then off/off, then on/off, so reordering the rows would break the expected forms.
TEST_F(SettingRequestsTest, ConsentChangesSendTheFullTermsFormAndShowTheResult) {
  SignInAndSettle();
  backend.Handle(kTermsPath, EchoTerms);
  Show();
  ASSERT_TRUE(Click("Main/PermissionButton"));
  Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  ASSERT_TRUE(user.userMarketingReceiveYn()) << "the profile's user has agreed to both";
  ASSERT_TRUE(user.userMarketingCollectYn());

  // The page's button flips the consent it shows; the other one is sent as it stands.
  const struct {
    // A row gives the button to click, the form expected in the request, both stored consents
    // afterwards, and the popup's consent and word.
    const char* button;
    Dev::NameValues form;
    bool receive, collect;
    PlimoraUIAdPermissionResultPopup::Types type;
    const char* result;
  } cases[] = {
      {"MarketingReceiveButton",
       {{"userTermsYn", "Y"}, {"userPersonalInfoYn", "Y"}, {"userMarketingInfoYn", "Y"}, {"userMarketingYn", "N"}},
       false, true, PlimoraUIAdPermissionResultPopup::Types::Receive, "철회"},
      {"MarketingCollectButton",
       {{"userTermsYn", "Y"}, {"userPersonalInfoYn", "Y"}, {"userMarketingInfoYn", "N"}, {"userMarketingYn", "N"}},
       false, false, PlimoraUIAdPermissionResultPopup::Types::Collect, "철회"},
      {"MarketingReceiveButton",
       {{"userTermsYn", "Y"}, {"userPersonalInfoYn", "Y"}, {"userMarketingInfoYn", "N"}, {"userMarketingYn", "Y"}},
       true, false, PlimoraUIAdPermissionResultPopup::Types::Receive, "동의"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Counted before the click, so the later check proves that one confirmation sends exactly one
    // request.
    const std::size_t before = backend.Requests(kTermsPath).size();
    ASSERT_TRUE(Click(std::string("Permission/") + c.button));
    ASSERT_TRUE(PageLoaded());
    Page().OnClickInteractionButton();
    ConfirmPopup();
    // The result popup opens after the answer has been stored, so once it exists the request and
    // the user data can both be checked.
    ASSERT_TRUE(TickUntil([&] { return !ResultPopups().empty(); }));
    const std::vector<Dev::RecordedRequest> sent = backend.Requests(kTermsPath);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().form, c.form);
    // The request must carry the signed-in user's token; the "?" fallback makes a missing token
    // fail the comparison.
    EXPECT_EQ(sent.back().BearerToken(), user.accessToken().value_or("?"));
    EXPECT_EQ(user.userMarketingReceiveYn(), c.receive);
    EXPECT_EQ(user.userMarketingCollectYn(), c.collect);
    // The front one is this round's popup, because the previous round closed its own.
    PlimoraUIAdPermissionResultPopup* popup = ResultPopups().front();
    // The popup's own texts are its test's; here only which consent and which word it was given.
    const std::string title = popup->_title->text();
    EXPECT_NE(title.find(c.type == PlimoraUIAdPermissionResultPopup::Types::Receive ? "정보/광고 수신을"
                                                                                    : "발송 목적 정보 수집 및 이용을"),
              std::string::npos)
        << title;
    // Searching for the word between ">" and "<" matches it as the whole content of a markup tag,
    // not as part of a longer text.
    EXPECT_NE(title.find(std::string(">") + c.result + "<"), std::string::npos) << title;
    EXPECT_NE(popup->_info->text().find(std::string(">") + c.result + "<"), std::string::npos);
    // Closed, and a frame run, before the next round; a leftover popup would end that round's wait
    // before its own answer arrived.
    popup->ClosePopup();
    engine.Frames(1);
  }
}

// Covers the two early exits of a consent change: signed out, where no request leaves, and
// refused, where a request is sent but neither the stored consent nor the popups change.
TEST_F(SettingRequestsTest, ARefusedOrSignedOutConsentChangesNothing) {
  Setting* setting = Show();
  // Calls the handler directly, since the signed-out page offers no button to press. Settle then
  // gives a wrongly sent request time to show up.
  setting->OnChangeMarketingReceivePermission(true).Forget();
  Settle();
  EXPECT_TRUE(backend.Requests(kTermsPath).empty()) << "signed out nothing is sent";
  ASSERT_TRUE(Click("Main/PermissionButton"));
  ASSERT_TRUE(Click("Permission/MarketingReceiveButton"));
  ASSERT_TRUE(PageLoaded());
  EXPECT_FALSE(Page().IsInteractionButtonShown()) << "signed out the page offers no consent button";

  SignInAndSettle();
  // The refusal is set up after signing in and applies to the terms path only.
  backend.Script(kTermsPath, Dev::Reply::Envelope(500, "refused"));
  Engine::Task<> change = setting->OnChangeMarketingCollectPermission(false);
  // A refusal opens no popup to wait for, so the test waits on the task itself.
  ASSERT_TRUE(TickUntil([&] { return change.IsCompleted(); }));
  EXPECT_EQ(backend.Requests(kTermsPath).size(), 1u);
  // Collect was asked to become false and still reads true, so the request alone did not change
  // it.
  EXPECT_TRUE(Network::MiboNetworkManager::Instance().GetUserData().userMarketingCollectYn());
  EXPECT_TRUE(ResultPopups().empty());
}

TEST_F(SettingRequestsTest, WithdrawingThePersonalInformationConsentStartsLeavingTheService) {
  SignInAndSettle();
  // An empty blueprint is enough, as the test looks for the clone only by its name.
  Engine::Blueprints::Register(AccountDetailUI::kCancellationBlueprint, [](Engine::GameObject&) {});
  Show();
  ASSERT_TRUE(Click("Main/PermissionButton"));
  ASSERT_TRUE(Click("Permission/PersonalButton"));
  EXPECT_EQ(Engine::UIDriver::Find("UserCancellationUI(Clone)"), nullptr);
  ASSERT_TRUE(PageLoaded());
  Page().OnClickInteractionButton();
  EXPECT_EQ(Engine::UIDriver::Find("UserCancellationUI(Clone)"), nullptr) << "not before the popup is confirmed";
  ConfirmPopup();
  // Confirming creates the cancellation panel within the same call, so no tick is needed before
  // looking for it.
  EXPECT_NE(Engine::UIDriver::Find("UserCancellationUI(Clone)"), nullptr);
}

// The notice panel as a scene places it on its canvas.
class SettingNoticeTest : public SettingRequestsTest {
 protected:
  void SetUp() override {
    SettingRequestsTest::SetUp();
    // The builder runs when the scene loads, not here; it then fills in the notice member that the
    // tests use.
    Engine::SceneManager::Register("Notices", [this](Engine::Scene) {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
      Engine::GameObject* panel = Engine::GameObject::Create("EventNoticeUI", canvas->transform());
      panel->AddComponent<Engine::RectTransform>();
      // Switched off so that the panel turning active proves that Show was reached.
      panel->SetActive(false);
      notice = panel->AddComponent<NoticeUI>();
      canvas->gameObject()->AddComponent<UI::PlimoraUIPanelManager>();
    });
    Engine::SceneManager::LoadScene("Notices");
    // Lets the loaded scene run a frame before signing in, so the panel is in place when a test
    // opens the settings.
    engine.Frames(1);
    SignInAndSettle();
  }
  // Uses one board for all three entries, with the given count and an empty post list. That
  // suffices because the settings choose by totalPostCount alone.
  static nlohmann::ordered_json Boards(int eventPosts) {
    nlohmann::ordered_json board = {{"boardSeqNo", 6}, {"boardName", "event"}, {"boardTypeCode", ""},
                                    {"anonymityYn", "N"}, {"totalPostCount", eventPosts},
                                    {"postList", nlohmann::ordered_json::array()}};
    return {{"result", {{"newsInfo", board}, {"guidInfo", board}, {"eventInfo", board}}}};
  }
  // Assigned by the scene builder, so it is null until SetUp has loaded the scene.
  Engine::Ref<NoticeUI> notice;
};

// The success path: two events activate the scene's panel with its toggle hidden, and no common
// popup opens beside it.
TEST_F(SettingNoticeTest, EventsShowInTheNoticePanelWithoutItsDayToggle) {
  backend.Script(kBoardPath, Dev::Reply::Envelope(200, "ok", Boards(2)));
  Show();
  ASSERT_TRUE(Click("Main/NoticeButton"));
  ASSERT_TRUE(TickUntil([&] { return notice->gameObject()->activeSelf(); }));
  ASSERT_TRUE(notice->ShownBoard().has_value());
  EXPECT_EQ(notice->ShownBoard()->totalPostCount, 2);
  EXPECT_TRUE(notice->IsHiddenToggle());
  EXPECT_EQ(backend.LastRequest(kBoardPath)->Field("popupTypeCode"), "6104");
  EXPECT_TRUE(OpenPopups().empty());
  // Three reports are expected: the main page entered and left, and the notice menu entered.
  ASSERT_TRUE(MenuReportsReach(3));
  // Reports sent together travel on separate connections: their order is not kept.
  EXPECT_THAT(MenuReports(), testing::Contains(std::pair<std::string, std::string>{"2220", "2301"}));
}

// Runs both outcomes without events: an empty board explains itself in the common popup, while a
// failed request leaves the screen as it was.
TEST_F(SettingNoticeTest, NoEventsShowTheCommonPopupAndAFailureShowsNothing) {
  Show();
  ASSERT_TRUE(Click("Main/NoticeButton"));  // the profile's event board is empty
  ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
  EXPECT_EQ(ContentOf(OpenPopups().front()), Setting::kNoEventContent);
  EXPECT_FALSE(notice->gameObject()->activeSelf());
  // Closed first, so that the empty popup list at the end speaks for the failed request alone.
  OpenPopups().front()->ClosePopup();
  engine.Frames(1);

  backend.Script(kBoardPath, Dev::Reply::HttpError(500, 500, "down"));
  const std::size_t before = backend.Requests(kBoardPath).size();
  // Called directly to get the task: a failure shows nothing, so its completion is the only sign
  // that the answer was handled.
  Engine::Task<> shown = Setting::GetInstance()->OnClickShowNotice();
  ASSERT_TRUE(TickUntil([&] { return shown.IsCompleted(); }));
  EXPECT_EQ(backend.Requests(kBoardPath).size(), before + 1);
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_FALSE(notice->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
