/*
 * Drives the terms page through real clicks and checks the rules that tie its controls together:
 * which consents confirm needs, when agree-all turns itself on, which document a link opens and
 * what the sign-up panel receives. The fixture registers both page templates, and Make builds one
 * under a fresh panel; clicks then find controls by object name, so the names in the template and
 * in Make must agree. Show reads confirm and agree-all as one pair, which lets a test compare the
 * page's state after a click in a single step.
 */
#include "plimora/lobby/TermsUIBase.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/ui/UITestScene.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/AppSettings.h"
#include "plimora/core/Setting.h"
#include "plimora/lobby/SignUpTermsUI.h"
#include "plimora/media/MiboWebView.h"

namespace Plimora {
namespace {

// The terms pages made from their templates inside a sign-up panel, clicked as the user clicks.
class TermsUIBaseTest : public Network::NetworkManagerTest {
 protected:
  // The templates have to be registered before a test calls Make, which fetches them by path. The
  // base set-up runs first because the scene and canvas are built on top of it.
  void SetUp() override {
    NetworkManagerTest::SetUp();
    LoadSceneWithPopups();
    TermsUIBase::RegisterTemplate();
    SignUpTermsUI::RegisterTemplate();
    canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "TermsCanvas", 5);
  }
  // The page made from its template, under a sign-up panel (for the sign-up page), shown.
  template <class Page>
  Page* Make() {
    // The names given here and below form the path that Click searches,
    // "TermsCanvas/SignUpUI/Terms/"; renaming the panel or the page makes clicks miss.
    Engine::GameObject* panel = Engine::UITestScene::MakeRect("SignUpUI", canvas->transform(), {1920, 1080})->gameObject();
    signUp = panel->AddComponent<SignUpUI>();
    Engine::GameObject* page = Engine::Instantiate(Engine::Blueprints::Get(Page::kTemplatePath), panel->transform());
    page->SetName("Terms");
    // The page binds its toggles and confirm button while it is active, so a frame passes before a
    // test clicks them.
    engine.Frames(1);
    return page->GetComponent<Page>();
  }
  static bool Click(const char* control) { return Engine::UIDriver::Click(std::string("TermsCanvas/SignUpUI/Terms/") + control); }
  // Confirm usable and agree-all on, as the page shows them.
  struct Shown {
    bool confirm, agreeAll;
    bool operator==(const Shown&) const = default;
  };
  static Shown Show(const TermsUIBase* page) {
    return {page->_confirmButton->interactable(), page->_agreeAllToggle->isOn()};
  }

  Engine::Canvas* canvas = nullptr;
  SignUpUI* signUp = nullptr;
};

TEST_F(TermsUIBaseTest, ConfirmNeedsBothRequiredConsentsAndAgreeAllFollowsTheFour) {
  TermsUIBase* page = Make<TermsUIBase>();
  int consentEvents = 0;
  // These listeners count changes announced by the four consents. Agree-all is expected to set the
  // consents without announcing them, hence the zero counts on its rows.
  for (Engine::Toggle* consent : page->AllToggles()) consent->onValueChanged.AddListener([&](bool) { ++consentEvents; });
  struct Step {
    const char* click;
    Shown shown;
    int consentEvents;  // raised by this click
  };
  // The rows build on each other: each click starts from the state the row above left. After the
  // fourth row all four consents are on, so the fifth click turns collecting off again, which
  // clears agree-all but leaves confirm usable.
  const Step steps[] = {
      {"ServiceTermsToggle", {false, false}, 1},
      {"PersonalTermsToggle", {true, false}, 1},
      {"MarketingCollectToggle", {true, false}, 1},
      {"MarketingReceiveToggle", {true, true}, 1},   // the last missing consent
      {"MarketingCollectToggle", {true, false}, 1},  // any consent off
      {"AgreeAllToggle", {true, true}, 0},           // all on, quietly
      {"PersonalTermsToggle", {false, false}, 1},    // a required one off: the rest stay on
      {"AgreeAllToggle", {true, true}, 0},
      {"AgreeAllToggle", {false, false}, 0},  // all off
  };
  EXPECT_EQ(Show(page), (Shown{false, false}));
  for (const Step& s : steps) {
    SCOPED_TRACE(s.click);
    consentEvents = 0;
    ASSERT_TRUE(Click(s.click));
    EXPECT_EQ(Show(page), s.shown);
    EXPECT_EQ(consentEvents, s.consentEvents);
  }
  EXPECT_FALSE(page->ServiceTerms() || page->PersonalTerms() || page->MarketingCollect() || page->MarketingReceive());
  // All four consents are off after the last row, so this click must turn on the personal terms
  // alone. A change that spilled over through agree-all would show up in the others.
  ASSERT_TRUE(Click("PersonalTermsToggle"));
  EXPECT_TRUE(page->PersonalTerms() && !page->ServiceTerms() && !page->MarketingCollect()) << "agree-all stayed quiet";
}

TEST_F(TermsUIBaseTest, ASignedInUserStartsFromTheRecordAndAgreeAllWaitsForAChange) {
  // Signing in comes before Make because the page takes its starting consents from the signed-in
  // user's record.
  SignInAndSettle();
  const Network::ResSignIn::UserInfo& user = Network::MiboNetworkManager::Instance().GetUserData().signInInfo()->userInfo;
  for (const auto& flag : {user.userTermsYn, user.userPersonalInfoYn, user.userMarketingInfoYn, user.userMarketingYn})
    ASSERT_EQ(flag.value_or(""), "Y") << "the profile's user has agreed to all four";
  TermsUIBase* page = Make<TermsUIBase>();
  for (const Engine::Toggle* consent : page->AllToggles()) EXPECT_TRUE(consent->isOn());
  // All four consents are on here, yet agree-all is still off: it is worked out when a consent
  // changes, not when the page fills in the record.
  EXPECT_EQ(Show(page), (Shown{true, false}));
  // The first click turns the consent off and the second turns it back on; that second change is
  // the one that finds all four on and lights agree-all.
  ASSERT_TRUE(Click("MarketingReceiveToggle"));
  ASSERT_TRUE(Click("MarketingReceiveToggle"));
  EXPECT_EQ(Show(page), (Shown{true, true}));
}

TEST_F(TermsUIBaseTest, EachDocumentOpensInTheWebViewAndOnlyTheServiceTermsMayOfferItsButtons) {
  SignInAndSettle();  // signed in, the consent documents would offer their buttons unless hidden
  Make<TermsUIBase>();
  const struct {
    const char* link;
    Setting::Document document;
  } cases[] = {{"ServiceTermsLink", Setting::kService},
               {"PersonalTermsLink", Setting::kPersonal},
               {"MarketingCollectLink", Setting::kMarketingCollect},
               {"MarketingReceiveLink", Setting::kMarketingReceive}};
  MiboWebView& web = *MiboWebView::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // Hiding the view first means that a shown view in this pass was opened by this click and not
    // left over from the previous link.
    web.Hide();
    ASSERT_TRUE(Click(c.link));
    ASSERT_TRUE(web.IsShown());
    // The first character of the document path is dropped before the path is appended to the base
    // address.
    EXPECT_EQ(web.Url(), AppSettings::Current().documentBaseUrl + std::string(c.document.path.substr(1)));
    EXPECT_EQ(web.Title(), c.document.title);
    // The button check waits for the page, since a button missing during loading would prove
    // nothing.
    ASSERT_TRUE(TickUntil([&] { return web.IsPageShown(); }));
    EXPECT_FALSE(web.IsInteractionButtonShown());
  }
}

TEST_F(TermsUIBaseTest, TheSignUpPageHandsTheAdvertisingConsentsToThePanelAndHides) {
  SignUpTermsUI* page = Make<SignUpTermsUI>();
  ASSERT_EQ(page->_signUpUI.get(), signUp);
  int confirmed = 0;
  page->OnConfirmButtonClicked.Add([&] { ++confirmed; });
  struct Case {
    bool collect, receive;
  };
  // The two cases mirror each other, so consents written to the wrong field would fail in both.
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(std::to_string(c.collect) + std::to_string(c.receive));
    // Confirming hid the page in the previous pass, and its required toggles were left on. Without
    // the reset, the clicks below would turn them off and confirm would not be usable.
    page->gameObject()->SetActive(true);
    page->ResetPermission();
    for (const char* required : {"ServiceTermsToggle", "PersonalTermsToggle"}) ASSERT_TRUE(Click(required));
    if (c.collect) {
      ASSERT_TRUE(Click("MarketingCollectToggle"));
    }
    if (c.receive) {
      ASSERT_TRUE(Click("MarketingReceiveToggle"));
    }
    const int before = confirmed;
    ASSERT_TRUE(Click("ConfirmButton"));
    EXPECT_EQ(confirmed, before + 1);
    EXPECT_EQ(signUp->SignUpInfo()->userMarketingCollect, c.collect);
    EXPECT_EQ(signUp->SignUpInfo()->userMarketingReceive, c.receive);
    EXPECT_FALSE(page->gameObject()->activeSelf());
  }
  page->gameObject()->SetActive(true);
  page->ResetPermission();
  for (const Engine::Toggle* consent : page->AllToggles()) EXPECT_FALSE(consent->isOn());
  EXPECT_EQ(Show(page), (Shown{false, false}));
}

}  // namespace
}  // namespace Plimora
