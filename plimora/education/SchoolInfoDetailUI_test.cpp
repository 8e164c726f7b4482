/*
 * Runs the school page through registering, changing the school and moving between scenes, with
 * the dev backend answering the requests. Register drives the wizard up to its settled reply, and
 * Member and Stranger read which face of the page is showing. The page is built by hand in SetUp,
 * outside any scene, so TearDown has to destroy it.
 */
#include "plimora/education/SchoolInfoDetailUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "plimora/education/EducationUITesting.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/education/RESearchSchoolUI.h"

namespace Plimora::Testing {
namespace {

using Network::MiboNetworkManager;

// The settings' school page, kept across scenes, against the dev backend's schools.
class SchoolInfoDetailUITest : public EducationPanelTest {
 protected:
  void SetUp() override {
    EducationPanelTest::SetUp();
    Engine::GameObject* root = Engine::GameObject::Create("SchoolInfoDetail");
    // The scene test loads several scenes in a row, and the page must outlive each load.
    Engine::DontDestroyOnLoad(root);
    // Kept inactive until BuildInto has set the parts, so that the first OnEnable, which calls
    // UpdateUI, finds them in place.
    root->SetActive(false);
    page = root->AddComponent<SchoolInfoDetailUI>();
    SchoolInfoDetailUI::BuildInto(*root, page);
    root->SetActive(true);
  }
  void TearDown() override {
    // Scene loads leave this object alone, so without this it would stay on into the next test.
    if (page) Engine::DestroyImmediate(page->gameObject());
    EducationPanelTest::TearDown();
  }
  bool Member() const { return page->_schoolName->activeSelf() && page->_schoolAccountType->activeSelf(); }
  bool Stranger() const { return page->_changeAccountType->activeSelf() && !page->_schoolName->activeSelf(); }
  // Registers through the wizard as it hands the record back.
  void Register(const char* school, const char* role) {
    page->OnClickChangeAccountTypeButton();
    auto* wizard = UI::PlimoraUIManager::Instance().FindUI<RERegistRoadEducationUI>();
    ASSERT_NE(wizard, nullptr);
    ASSERT_EQ(wizard->Mode(), RERegistRoadEducationUI::Modes::Regist);
    wizard->SignUpInfo().userSchoolId = school;
    wizard->SignUpInfo().userSchoolRoleCode = role;
    // Requests recorded earlier are dropped just before completing; otherwise the wait below could
    // be met by the previous registration when a test registers twice.
    backend.ClearRecorded();
    wizard->Complete();
    ASSERT_TRUE(backend.WaitForRequest("Account/SetUserToSchoolUser", std::chrono::seconds(10)));
    ASSERT_TRUE(FramesUntilRepliesSettle());
    // This holds for the failed registration too: the wizard closes whether or not the backend
    // accepts.
    EXPECT_FALSE(wizard->gameObject()->activeInHierarchy());
  }

  SchoolInfoDetailUI* page = nullptr;
};

TEST_F(SchoolInfoDetailUITest, RegisteringShowsTheSchoolAndTheRoleAndAFailureKeepsTheNoSchoolPage) {
  EXPECT_TRUE(Stranger());
  backend.Script("Account/SetUserToSchoolUser", Dev::Reply::HttpError(500, 500, "down"));
  ASSERT_NO_FATAL_FAILURE(Register("B000012345", "7802"));
  EXPECT_TRUE(Stranger()) << "the failed registration changed nothing";

  // Removes the scripted error so that the same registration now gets the backend's normal reply.
  backend.ClearScripts();
  ASSERT_NO_FATAL_FAILURE(Register("B000012345", "7802"));
  EXPECT_TRUE(Member());
  EXPECT_FALSE(page->_changeAccountType->activeSelf());
  EXPECT_EQ(page->_schoolNameText->text(), "서울햇살초등학교 (햇살초)");
  EXPECT_EQ(page->_schoolAccountTypeText->text(), "선생님");

  // A school without a role is no membership.
  auto& user = MiboNetworkManager::Instance().GetUserData();
  // A copy of the record is changed and set back, with the school left in it, so the empty role
  // alone decides the outcome.
  Network::ResSignIn signIn = *user.signInInfo();
  signIn.userInfo.userSchoolRoleCode = "";
  user.SetSignInV2Info(signIn);
  page->UpdateUI();
  EXPECT_TRUE(Stranger());
}

TEST_F(SchoolInfoDetailUITest, TheSearchChangesTheSchool) {
  ASSERT_NO_FATAL_FAILURE(Register("B000012345", "7801"));
  page->OnClickSchoolNameButton();
  auto* search = UI::PlimoraUIManager::Instance().FindUI<RESearchSchoolUI>();
  ASSERT_NE(search, nullptr);
  backend.ClearRecorded();
  search->OnSchoolItemSelected("B000067890", "바다초");
  // The search passes only the short name, so the full name appearing here shows that the text
  // came from the reply.
  ASSERT_TRUE(FramesUntilReply([&] { return page->_schoolNameText->text() == "부산바다초등학교 (바다초)"; }));
  EXPECT_EQ(backend.Requests("Account/SetSchool").size(), 1u);
  // Changing the school leaves the role as it was registered.
  EXPECT_EQ(page->_schoolAccountTypeText->text(), "학생");
}

TEST_F(SchoolInfoDetailUITest, TheSchoolCannotChangeInATownAndCanAgainOutside) {
  ASSERT_NO_FATAL_FAILURE(Register("B000012345", "7801"));
  const struct {
    // Towns and other scenes alternate, so the button has to switch off and on again on the same
    // page.
    const char* scene;
    bool changeable;
  } cases[] = {{"MiboTown", false}, {"Lobby", true}, {"DownTown", false}, {"Square", true}, {"RoadEducationTown", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Load(c.scene);
    // Loading a scene does not redraw the page by itself; switching it off and on runs OnEnable
    // and with it UpdateUI.
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    EXPECT_EQ(page->_schoolNameButton->interactable(), c.changeable);
    EXPECT_EQ(page->_schoolNameButton->targetGraphic()->enabled(), c.changeable);
  }
}

}  // namespace
}  // namespace Plimora::Testing
