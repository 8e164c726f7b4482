/*
 * Plays the wizard as a user would, with clicks and typed text, and checks the pages, the record
 * and the requests the dev backend received. Start opens the panel and must come first;
 * ChooseNickname then expects the nickname page and PickSchool the school-name page. The tests
 * share the wizard pointer and the record delivered to the caller. A fatal assertion inside a
 * helper ends only that helper, so the tests wrap these calls in ASSERT_NO_FATAL_FAILURE.
 */
#include "plimora/education/RERegistRoadEducationUI.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/UIDriver.h"
#include "plimora/education/EducationUITesting.h"
#include "plimora/education/PlimoraUIRoadEducationVerifyTeacherPopup.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora::Testing {
namespace {

using Page = RERegistRoadEducationUI::PanelState;

// The shipped class sign-up wizard against the dev backend's schools, nicknames and teacher code.
class RERegistRoadEducationUITest : public EducationPanelTest {
 protected:
  // Opens the panel before starting the service, the order the wizard asks of its callers. The
  // callback is the only writer of the stored record, so an empty optional means the wizard has
  // not completed.
  void Start(RERegistRoadEducationUI::Modes mode) {
    wizard = UI::PlimoraUIManager::Instance().RequestGetUI<RERegistRoadEducationUI>(true);
    ASSERT_NE(wizard, nullptr);
    wizard->StartService(mode, [this](AuthHelper::SignUpInfo info) { done = std::move(info); });
    engine.Frames(1);
    ASSERT_EQ(wizard->State(), Page::Intro);
  }
  static bool Click(Engine::Component* part) { return Engine::UIDriver::Click(part->gameObject()); }
  static bool Type(Engine::Component* field, const std::string& text) {
    return Engine::UIDriver::Type(field->gameObject(), text);
  }
  template <class T>
  static T* OpenPopup() {
    // A closed popup can still be a live object, so being active in the hierarchy decides whether
    // it counts as open.
    for (T* popup : LiveObjectsOfType<T>())
      if (popup->gameObject()->activeInHierarchy()) return popup;
    return nullptr;
  }
  bool FramesUntilPage(Page page) {
    return FramesUntilReply([&] { return wizard->State() == page; });
  }
  // Types the nickname, confirms it and answers the question yes.
  void ChooseNickname(const std::string& nickname) {
    ASSERT_TRUE(Type(wizard->CharacterNamePage()->InputUI()->InputField(), nickname));
    ASSERT_TRUE(Click(wizard->CharacterNamePage()->confirmButton.get()));
    // The question follows the backend's answer to the duplicate check, so it has to be awaited.
    ASSERT_TRUE(FramesUntilReply([] { return OpenPopup<UI::PlimoraUIConfirmCancelPopup>() != nullptr; }));
    auto* question = OpenPopup<UI::PlimoraUIConfirmCancelPopup>();
    // The nickname replaces {0} in kNicknameQuestion: for 새싹 the text reads 닉네임을 새싹(으)로 결정 하시겠습니까?
    EXPECT_EQ(question->content->text(), "닉네임을 " + nickname + "(으)로 결정 하시겠습니까?");
    engine.Frames(1);
    ASSERT_TRUE(Click(question->confirmButton.get()));
    ASSERT_TRUE(FramesUntilPage(Page::SchoolName));
    // The page change alone does not prove that the popup is gone, and a later OpenPopup could
    // still find it.
    ASSERT_TRUE(engine.FramesUntil([] { return OpenPopup<UI::PlimoraUIConfirmCancelPopup>() == nullptr; }));
  }
  // Searches the name and picks the first school found.
  void PickSchool(const std::string& name) {
    ASSERT_TRUE(Type(wizard->SchoolNamePage()->_schoolName->InputField(), name));
    ASSERT_TRUE(Click(wizard->SchoolNamePage()->confirmButton.get()));
    ASSERT_TRUE(FramesUntilPage(Page::SchoolSearchResult));
    // Guards the access to the first row below.
    ASSERT_FALSE(wizard->SchoolSearchResultPage()->Rows().empty());
    engine.Frames(1);
    // The resulting page is left to the caller, because it depends on the mode: SignUp goes on to
    // CompleteIntro, while Regist completes and closes.
    ASSERT_TRUE(Click(wizard->SchoolSearchResultPage()->Rows()[0]->GetComponentInChildren<Engine::Button>()));
  }

  // Not owned: the panel belongs to its GameObject, and the tests still read it after it has
  // closed.
  RERegistRoadEducationUI* wizard = nullptr;
  std::optional<AuthHelper::SignUpInfo> done;
};

// Covers the whole sign-up, including a step back from the nickname page and one from the
// completion page, and checks that the final record reflects the last choices.
TEST_F(RERegistRoadEducationUITest, SignUpWalksThePagesAndFormsTheAccountFromTheShortNameAndTheNickname) {
  ASSERT_NO_FATAL_FAILURE(Start(RERegistRoadEducationUI::Modes::SignUp));
  ASSERT_TRUE(Click(wizard->IntroPage()->confirmButton.get()));
  ASSERT_EQ(wizard->State(), Page::CharacterName);
  EXPECT_EQ(wizard->SignUpInfo().userSchoolRoleCode, "7801") << "never a teacher without a code";

  // Going back and forth empties the nickname page.
  ASSERT_TRUE(Type(wizard->CharacterNamePage()->InputUI()->InputField(), "새싹"));
  wizard->CharacterNamePage()->_agreeService->Toggle()->SetIsOn(true);
  wizard->OnClickBackButton();
  wizard->OnClickIntroConfirmButton();
  EXPECT_EQ(wizard->CharacterNamePage()->CharacterName(), "");
  EXPECT_FALSE(wizard->CharacterNamePage()->_agreeService->Toggle()->isOn());

  ASSERT_NO_FATAL_FAILURE(ChooseNickname("새싹"));
  // Only the confirmed nickname is checked: typing it and leaving the page earlier sent no
  // request.
  EXPECT_EQ(backend.Requests("Account/DuplicateNicknameYn").size(), 1u);
  ASSERT_NO_FATAL_FAILURE(PickSchool("햇살"));
  ASSERT_EQ(wizard->State(), Page::CompleteIntro);
  // The account name is the school's short name followed by the nickname: 햇살초 and 새싹 give 햇살초새싹.
  EXPECT_EQ(wizard->IntroPage()->_nimbiTextCompleteIntroDesc->text(),
            "오늘 선택한 닉네임으로\n다시 접속하고 싶다면\n아이디와 비밀번호에\n<color=blue>햇살초새싹</color>\n을(를) 입력해봐!");
  EXPECT_TRUE(wizard->IntroPage()->_nimbiTextCompleteIntro->activeSelf());
  EXPECT_FALSE(wizard->IntroPage()->_nimbiTextIntro->activeSelf());

  // Back from the end is the empty school-name page, not the list.
  wizard->OnClickBackButton();
  ASSERT_EQ(wizard->State(), Page::SchoolName);
  EXPECT_EQ(wizard->SchoolNamePage()->SchoolName(), "");
  EXPECT_TRUE(wizard->SchoolSearchResultPage()->Rows().empty());
  // A second pick replaces the first school but keeps the nickname, so the ID and password change
  // from 햇살초새싹 to 바다초새싹.
  ASSERT_NO_FATAL_FAILURE(PickSchool("바다"));
  // The completion page is the intro page again, so the same button that began the sign-up now
  // ends it.
  ASSERT_TRUE(Click(wizard->IntroPage()->confirmButton.get()));
  ASSERT_TRUE(done.has_value());
  EXPECT_EQ(done->id, "바다초새싹");
  EXPECT_EQ(done->password, "바다초새싹");
  EXPECT_EQ(done->nickname, "새싹");
  EXPECT_EQ(done->userSchoolId, "B000067890");
  EXPECT_EQ(done->userSchoolRoleCode, "7801");
  EXPECT_EQ(done->userAccountTypeCode, "7702");
  EXPECT_FALSE(wizard->gameObject()->activeInHierarchy());
  EXPECT_EQ(wizard->State(), Page::None);
}

// Runs both failures on one open wizard. The first case has no script, so the dev backend itself
// reports 개발자 as taken; the second scripts an HTTP 500.
TEST_F(RERegistRoadEducationUITest, ATakenNicknameOrNoAnswerKeepsTheNicknamePage) {
  const struct {
    const char* nickname;
    std::optional<Dev::Reply> reply;
    const char* info;
  } cases[] = {
      {"개발자", std::nullopt, RERegistRoadEducationUI::kNicknameTaken},
      {"새싹", Dev::Reply::HttpError(500, 500, "down"), RERegistRoadEducationUI::kNetworkProblem},
  };
  ASSERT_NO_FATAL_FAILURE(Start(RERegistRoadEducationUI::Modes::SignUp));
  wizard->OnClickIntroConfirmButton();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nickname);
    // Drops the previous round's scripts and recorded requests; otherwise an old request could
    // satisfy the wait below before the new one is sent.
    backend.ClearScripts();
    if (c.reply) backend.Script("Account/DuplicateNicknameYn", *c.reply);
    backend.ClearRecorded();
    UI::PlimoraTextInputUI* input = wizard->CharacterNamePage()->InputUI();
    input->SetText(c.nickname);
    wizard->OnClickCharacterNameConfirmButton();
    ASSERT_TRUE(backend.WaitForRequest("Account/DuplicateNicknameYn", std::chrono::seconds(10)));
    // The two cases expect different messages, so text left from the first round cannot pass for
    // the second.
    ASSERT_TRUE(FramesUntilReply([&] { return input->InfoText()->text() == c.info; }));
    // The absence of a popup means something only once no reply is outstanding.
    ASSERT_TRUE(FramesUntilRepliesSettle());
    EXPECT_EQ(wizard->State(), Page::CharacterName);
    EXPECT_EQ(OpenPopup<UI::PlimoraUIConfirmCancelPopup>(), nullptr);
  }
}

// Takes one wizard through a wrong code, an accepted code, a restart and a cancelled popup.
TEST_F(RERegistRoadEducationUITest, TheTeacherToggleTurnsOnOnlyForAnAcceptedCodeTypedInUpperCase) {
  ASSERT_NO_FATAL_FAILURE(Start(RERegistRoadEducationUI::Modes::SignUp));
  Engine::Toggle* toggle = wizard->IntroPage()->_isTeacherToggle.get();
  toggle->SetIsOn(true);
  // Switching the toggle on opens the popup and puts the toggle back at once; only an accepted
  // code turns it on later.
  EXPECT_FALSE(toggle->isOn()) << "off until a code is accepted";
  auto* popup = OpenPopup<PlimoraUIRoadEducationVerifyTeacherPopup>();
  ASSERT_NE(popup, nullptr);
  engine.Frames(1);
  Engine::RichInputField* field = popup->_verifyTeacherCodeInputField->InputField();

  ASSERT_TRUE(Type(field, "wrong1"));
  EXPECT_EQ(field->text(), "WRONG1");
  ASSERT_TRUE(Click(popup->confirmButton.get()));
  ASSERT_TRUE(FramesUntilReply([&] {
    return popup->_verifyTeacherCodeInputField->InfoText()->text() == PlimoraUIRoadEducationVerifyTeacherPopup::kWrongCodeMessage;
  }));
  // After a wrong code the field stays editable and the popup open, so the user can try again.
  EXPECT_TRUE(field->interactable());
  EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
  EXPECT_FALSE(toggle->isOn());

  // Emptied first, so that the field holds only the second code.
  field->SetText("");
  ASSERT_TRUE(Type(field, "plimora7"));
  EXPECT_EQ(field->text(), "PLIMORA7");
  ASSERT_TRUE(Click(popup->confirmButton.get()));
  ASSERT_TRUE(FramesUntilReply([&] { return toggle->isOn(); }));
  EXPECT_EQ(popup->VerifyCode(), "PLIMORA7");
  ASSERT_TRUE(engine.FramesUntil([] { return OpenPopup<PlimoraUIRoadEducationVerifyTeacherPopup>() == nullptr; }));
  wizard->OnClickIntroConfirmButton();
  // Confirming the intro page carries the toggle into the record: 7802 here, against 7801 when it
  // is left off.
  EXPECT_EQ(wizard->SignUpInfo().userSchoolRoleCode, "7802");

  // A cancelled popup leaves the toggle off.
  wizard->CloseUI();
  // Closing may take several frames, so the restart waits until the panel is inactive. The toggle
  // pointer is used again afterwards, which relies on the manager handing back the same panel.
  ASSERT_TRUE(engine.FramesUntil([&] { return !wizard->gameObject()->activeInHierarchy(); }));
  ASSERT_NO_FATAL_FAILURE(Start(RERegistRoadEducationUI::Modes::SignUp));
  EXPECT_FALSE(toggle->isOn()) << "a closed wizard forgets the role";
  toggle->SetIsOn(true);
  popup = OpenPopup<PlimoraUIRoadEducationVerifyTeacherPopup>();
  ASSERT_NE(popup, nullptr);
  engine.Frames(1);
  ASSERT_TRUE(Click(popup->cancelButton.get()));
  EXPECT_FALSE(toggle->isOn());
  // An empty code marks the cancel; after the accepted attempt it held PLIMORA7.
  EXPECT_TRUE(popup->VerifyCode().empty());
}

// Regist skips both the nickname page and the completion page: the click on a school row already
// delivers the record and closes the panel, so nothing is awaited after PickSchool.
TEST_F(RERegistRoadEducationUITest, RegistrationAsksOnlyTheSchoolAndCompletesOnThePick) {
  ASSERT_NO_FATAL_FAILURE(Start(RERegistRoadEducationUI::Modes::Regist));
  ASSERT_TRUE(Click(wizard->IntroPage()->confirmButton.get()));
  ASSERT_EQ(wizard->State(), Page::SchoolName) << "no nickname page";
  ASSERT_NO_FATAL_FAILURE(PickSchool("햇살"));
  ASSERT_TRUE(done.has_value());
  EXPECT_EQ(done->userSchoolId, "B000012345");
  EXPECT_EQ(done->userSchoolRoleCode, "7801");
  EXPECT_TRUE(backend.Requests("Account/DuplicateNicknameYn").empty());
  EXPECT_FALSE(wizard->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace Plimora::Testing
