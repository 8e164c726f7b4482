/*
 * Confirms the re-consent panel with different toggle settings and replies, and checks the
 * request, the session record and the closing. The cases share one panel and one signed-in
 * session, so each starts from what the previous one left behind. The record therefore carries
 * over on purpose, while scripts, recorded requests and toggles are reset.
 */
#include "plimora/lobby/RepermissionPanelUI.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "plimora/lobby/LobbyScreenTesting.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

using Network::Reply;

constexpr const char* kSetTerms = "Account/SetTerms";

// The panel as the lobby scene places it, for a signed-in user whose record lacks the marketing
// agreements, against the dev backend.
class RepermissionPanelUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    SignInAndFetch();
    Engine::GameObject* root = Engine::GameObject::Create(RepermissionPanelUI::kName, canvas->transform());
    UI::UIBuild::Stretch(*root);
    // Inactive until a case opens it, so that building the panel does not yet attach its listener.
    root->SetActive(false);
    RepermissionPanelUI::BuildInto(*root);
    panel = root->GetComponent<RepermissionPanelUI>();
    panel->OnClosed.Add([this] { ++closed; });
  }
  void TearDown() override {
    // Lets outstanding requests finish before the base fixture is torn down.
    TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    LobbyScreenTest::TearDown();
  }
  // Looked up afresh on each call, since a successful confirmation replaces the whole record.
  const Network::ResSignIn::UserInfo& Record() { return User().signInInfo()->userInfo; }

  RepermissionPanelUI* panel = nullptr;
  int closed = 0;
};

TEST_F(RepermissionPanelUITest, AConfirmationSendsTheFourAgreementsAndClosesWithOrWithoutAnAnswer) {
  struct Case {
    const char* name;
    bool collect, receive;
    bool answered;
    const char* sentCollect;
    const char* sentReceive;
  };
  const Case cases[] = {
      {"all agreed", true, true, true, "Y", "Y"},
      {"marketing off", false, false, true, "N", "N"},
      {"no answer", true, false, false, "Y", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy and not a reference, so it keeps the values from before the confirmation.
    const Network::ResSignIn::UserInfo before = Record();
    backend.ClearScripts();
    backend.ClearRecorded();
    const nlohmann::json answer = {{"userTermsYn", "Y"},
                                   {"userPersonalInfoYn", "Y"},
                                   {"userMarketingInfoYn", c.sentCollect},
                                   {"userMarketingYn", c.sentReceive}};
    backend.Script(kSetTerms,
                   c.answered ? Reply::Envelope(200, "success", answer) : Reply::HttpError(500, 500, "down"));
    // The previous case closed the panel; activating it again also attaches the confirm listener
    // again.
    panel->gameObject()->SetActive(true);
    engine.Frames(1);
    TermsUIBase* terms = panel->termsUI();
    // Toggles keep their state between cases, so all are switched off before this case's choice is
    // made.
    terms->SelectAllToggle(false);
    for (Engine::Toggle* required : {terms->_serviceTermsToggle.get(), terms->_personalTermsToggle.get()})
      required->SetIsOn(true);
    terms->_marketingCollectToggle->SetIsOn(c.collect);
    terms->_marketingReceiveToggle->SetIsOn(c.receive);
    // The counter runs on across cases, so the wait compares with its value just before the click.
    const int closedBefore = closed;
    ASSERT_TRUE(Engine::UIDriver::Click(terms->_confirmButton->gameObject()));
    ASSERT_TRUE(TickUntil([&] { return closed > closedBefore; }));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    ASSERT_EQ(backend.Requests(kSetTerms).size(), 1u) << "one request per confirmation";
    const auto sent = backend.LastRequest(kSetTerms);
    EXPECT_EQ(sent->Field("userTermsYn"), "Y");
    EXPECT_EQ(sent->Field("userPersonalInfoYn"), "Y");
    EXPECT_EQ(sent->Field("userMarketingInfoYn"), c.sentCollect);
    EXPECT_EQ(sent->Field("userMarketingYn"), c.sentReceive);
    if (c.answered) {
      EXPECT_EQ(Record().userMarketingInfoYn, c.sentCollect);
      EXPECT_EQ(Record().userMarketingYn, c.sentReceive);
      // Holds for the N answers too: declining marketing counts as an answer, so the user is not
      // asked again.
      EXPECT_FALSE(User().IsNeedUpdateTerms());
    } else {
      // The second case left N in the record and this one sends Y for collecting, so copying the
      // sent values despite the failure would show here.
      EXPECT_EQ(Record().userMarketingInfoYn, before.userMarketingInfoYn) << "a failed update changes nothing";
      EXPECT_EQ(Record().userMarketingYn, before.userMarketingYn);
    }
  }
}

}  // namespace
}  // namespace Plimora
