/*
 * Drives the account page and its modify container through typed text and button presses, against
 * a scripted backend. The fixture signs in the default user, builds the page and scripts a
 * successful password proof; each test then replaces the answers it cares about. Confirm types,
 * presses and ticks until a condition holds, so tests wait for results and not for a fixed time. A
 * closed container disappears only after a frame, which is why a frame runs before checks that it
 * is gone.
 */
#include "plimora/lobby/AccountModifyUI.h"

#include <gtest/gtest.h>

#include "plimora/core/StringDefine.h"
#include "plimora/lobby/AccountManagerUI.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/LobbyBlueprints.h"
#include "plimora/lobby/LobbyScreenTesting.h"

namespace Plimora {
namespace {

using Network::Reply;
using namespace std::chrono_literals;

constexpr const char* kVerify = "Account/VerifyPasswordV2";
constexpr const char* kCheck = "Account/CheckVerifiedPassword";
// The container is a copy of the template, so its object name carries "(Clone)". The path resolves
// only while a container exists.
constexpr const char* kModify = "AccountManager/AccountModifyUI(Clone)/";

// The account page of the signed-in default user, its container used through the controls.
class AccountModifyUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    LobbyBlueprints::Register();
    SignInAndSettle();
    // Stores the credentials that the password test later expects to find renewed.
    ASSERT_TRUE(AuthHelper::SetKeyAuth("devuser01", "devpass01!", UserAccountTypeCodes::ID).ok());
    ScriptProof(nullptr);
    Engine::GameObject* root =
        Engine::UITestScene::MakeRect("AccountManager", canvas->transform(), {1920, 1080})->gameObject();
    // The page is built while inactive, so that Awake and Start run after BuildInto has set the
    // references. Woken earlier, Awake would find no picker and skip hooking its close event.
    root->SetActive(false);
    page = root->AddComponent<AccountManagerUI>();
    AccountManagerUI::BuildInto(*root, page);
    root->SetActive(true);
    // One frame lets the page start and fill its labels.
    engine.Frames(1);
  }
  // The proof answered, but for the path given, which refuses.
  void ScriptProof(const char* refused) {
    // Removes every earlier script, so a test must add its own answers after this call.
    backend.ClearScripts();
    // ScriptProof(kCheck), for example, lets the verification pass and answers the check with HTTP
    // 400 and code 10103; null lets both pass.
    for (const char* path : {kVerify, kCheck})
      backend.Script(path, refused && path == std::string(refused) ? Reply::HttpError(400, 10103, "no")
                                                                   : Reply::Envelope(200, "ok"));
  }
  AccountModifyUI* Modify() const { return page->LiveAccountModifyUI(); }
  // Types into the field and presses the page's confirm; true once `done` holds.
  template <class Done>
  bool Confirm(const std::string& pagePath, const std::string& input, const std::string& text, Done done) {
    if (!Type(std::string(kModify) + pagePath + "/" + input + "/InputField", text)) return false;
    if (!Click(std::string(kModify) + pagePath + "/ConfirmButton")) return false;
    return TickUntil(done);
  }
  // Looks at the whole parent chain: a page that is active itself but lies under a hidden root
  // does not count as shown.
  static bool Shown(const Engine::Component* part) { return part && part->gameObject()->activeInHierarchy(); }

  AccountManagerUI* page = nullptr;
};

// Follows one change through all three pages, with a rejected entry on the second and third before
// the accepted one.
TEST_F(AccountModifyUITest, ThePasswordChangeProvesTheCurrentPasswordChecksTheNewOneAndRenewsTheStoredOne) {
  ASSERT_TRUE(Click("AccountManager/ChangePasswordButton"));
  ASSERT_NE(Modify(), nullptr);
  AccountModifyUI* modify = Modify();
  ASSERT_TRUE(Confirm("PasswordModifyUIRoot/PasswordConfirm", "PasswordInput", "devpass01!",
                      [&] { return Shown(modify->_passwordModifyUI.get()); }));
  // Both proof requests must carry the usage code of the password change; the ID change sends 4312
  // instead.
  EXPECT_EQ(backend.LastRequest(kVerify)->Field("usageCode"), "4307");
  EXPECT_EQ(backend.LastRequest(kCheck)->Field("usageCode"), "4307");
  EXPECT_FALSE(Shown(modify->_passwordConfirmUI.get()));

  ASSERT_TRUE(Confirm("PasswordModifyUIRoot/PasswordModify", "PasswordInput", "abc12345",
                      [&] { return !Info(modify->_passwordModifyUI.get()).empty(); }));
  EXPECT_EQ(Info(modify->_passwordModifyUI.get()), StringDefine::UNAVAILABLE_PASSWORD);
  ASSERT_TRUE(Confirm("PasswordModifyUIRoot/PasswordModify", "PasswordInput", "newpass77!",
                      [&] { return Shown(modify->_passwordModifyConfirmUI.get()); }));
  // Differs from the stored password in the last character alone, and the page stays open for
  // another try.
  ASSERT_TRUE(Confirm("PasswordModifyUIRoot/PasswordModifyConfirm", "PasswordInput", "newpass77?",
                      [&] { return !Info(modify->_passwordModifyConfirmUI.get()).empty(); }));
  EXPECT_EQ(Info(modify->_passwordModifyConfirmUI.get()), StringDefine::PASSWORD_NOT_EQUALS);
  ASSERT_TRUE(Confirm("PasswordModifyUIRoot/PasswordModifyConfirm", "PasswordInput", "newpass77!",
                      [&] { return !OpenPopups().empty(); }));
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{std::string(StringDefine::SUCCESS_CHANGE_PASSWORD)});
  engine.Frames(1);
  EXPECT_EQ(Modify(), nullptr) << "the container ends with the change";
  // The change has to reach both sides: the credentials stored on the device here, and the
  // backend's account in the sign-in that follows.
  EXPECT_EQ(AuthHelper::GetKeyAuth()->password, "newpass77!");
  EXPECT_TRUE(Await(AuthHelper::SignInV3("devuser01", "newpass77!", UserAccountTypeCodes::ID)));
}

// Runs the same two failures through both changes. A refused verification and a refused check show
// different messages, and in neither case may the next page appear.
TEST_F(AccountModifyUITest, ARefusedOrExpiredProofStopsThePasswordAndTheIdChangeAtTheirPasswordPage) {
  struct Case {
    const char* name;
    const char* refused;
    std::string info;
    bool idChange;
  };
  const std::string wrong(StringDefine::ALONG_PASSWORD), expired(StringDefine::ALONG_MAC_ADDRESS);
  const Case cases[] = {{"password, refused", kVerify, wrong, false},
                        {"password, expired", kCheck, expired, false},
                        {"id, refused", kVerify, wrong, true},
                        {"id, expired", kCheck, expired, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptProof(c.refused);
    // Keeps LastRequest from returning a request of the previous case.
    backend.ClearRecorded();
    // The base type fits the password inputs of both flows, so the checks after the branch are
    // shared.
    UI::PlimoraTextInputUIBase* input = nullptr;
    if (c.idChange) {
      ASSERT_TRUE(Click("AccountManager/IdRow/ChangeIDButton"));
      // Nothing is typed first, because the page already holds the current ID.
      ASSERT_TRUE(Click(std::string(kModify) + "IDModifyUI/IDConfirm/ConfirmButton"));
      input = Modify()->_idModifyUI->_idPasswordConfirmUI.get();
      ASSERT_TRUE(Confirm("IDModifyUI/IDPasswordConfirm", "PasswordInput", "devpass01!",
                          [&] { return !Info(input).empty(); }));
      EXPECT_FALSE(Shown(Modify()->_idModifyUI->_targetIdCheckUI.get()));
    } else {
      ASSERT_TRUE(Click("AccountManager/ChangePasswordButton"));
      input = Modify()->_passwordConfirmUI.get();
      ASSERT_TRUE(Confirm("PasswordModifyUIRoot/PasswordConfirm", "PasswordInput", "devpass01!",
                          [&] { return !Info(input).empty(); }));
      EXPECT_FALSE(Shown(Modify()->_passwordModifyUI.get()));
    }
    EXPECT_EQ(Info(input), c.info);
    EXPECT_EQ(backend.LastRequest(kVerify)->Field("usageCode"), c.idChange ? "4312" : "4307");
    // Closing gives the next case a new container with an empty info text. In a reused one, the
    // old message would satisfy the wait at once.
    Modify()->OnClickCloseBtn();
    engine.Frames(1);
  }
}

// Covers back and forth between the first two pages, then the refusals of a new ID, a failed save
// and the successful one.
TEST_F(AccountModifyUITest, TheIdChangeWalksItsPagesBackAndForthAndShowsTheNewId) {
  ASSERT_TRUE(Click("AccountManager/IdRow/ChangeIDButton"));
  IDModifyUI* id = Modify()->_idModifyUI.get();
  EXPECT_EQ(id->_idConfirmUI->InputField()->text(), "devuser01");
  ASSERT_TRUE(Click(std::string(kModify) + "IDModifyUI/IDConfirm/ConfirmButton"));
  ASSERT_TRUE(Click(std::string(kModify) + "IDModifyUI/IDPasswordConfirm/BackButton"));
  EXPECT_TRUE(Shown(id->_idConfirmUI.get()));
  EXPECT_EQ(id->_idConfirmUI->InputField()->text(), "devuser01") << "back keeps the account in its field";
  ASSERT_TRUE(Click(std::string(kModify) + "IDModifyUI/IDConfirm/ConfirmButton"));
  ASSERT_TRUE(Confirm("IDModifyUI/IDPasswordConfirm", "PasswordInput", "devpass01!",
                      [&] { return Shown(id->_targetIdCheckUI.get()); }));

  // An empty check leaves the answer to the test backend itself, which knows "devuser01" as taken
  // because it is the signed-in user's ID.
  struct Case {
    const char* name;
    const char* typed;
    std::optional<Reply> check;
    std::string info;
  };
  const Case refusals[] = {{"taken", "devuser01", std::nullopt, std::string(StringDefine::DUPLICATED_ID)},
                           {"no answer", "newid777", Reply::Drop(), std::string(StringDefine::ERROR_NETWORK)}};
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.name);
    if (c.check) backend.Script("Account/DuplicateAccountYn", *c.check);
    ASSERT_TRUE(Confirm("IDModifyUI/TargetIDCheck", "IdInput", c.typed,
                        [&] { return !Info(id->_targetIdCheckUI.get()).empty(); }));
    EXPECT_EQ(Info(id->_targetIdCheckUI.get()), c.info);
    EXPECT_TRUE(Shown(id->_targetIdCheckUI.get()));
  }
  // Drops the lost-connection answer, and the proof scripts with it; the proof has already passed
  // by now.
  backend.ClearScripts();
  // "N" reports the ID as free, so the flow goes on to SetAccount, whose refusal must show a popup
  // and keep the page.
  backend.Script("Account/DuplicateAccountYn", Reply::Envelope(200, "ok", "N"));
  backend.Script("Account/SetAccount", Reply::Envelope(10999, "refused"));
  ASSERT_TRUE(Confirm("IDModifyUI/TargetIDCheck", "IdInput", "newid777", [&] { return !OpenPopups().empty(); }));
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{std::string(StringDefine::ERROR_CHANGE_ACCOUNT)});
  EXPECT_TRUE(Shown(id->_targetIdCheckUI.get()));
  CloseAllPopups();

  backend.Script("Account/SetAccount", Reply::Envelope(200, "ok"));
  ASSERT_TRUE(Confirm("IDModifyUI/TargetIDCheck", "IdInput", "newid777", [&] { return Shown(id->_idFinishUI.get()); }));
  // The request carries the new ID encrypted, so the expected value is passed through the same
  // cipher.
  EXPECT_EQ(backend.LastRequest("Account/SetAccount")->Field("account"), Aes("newid777"));
  EXPECT_EQ(id->_idFinishUI->InputField()->text(), "newid777");
  ASSERT_TRUE(Click(std::string(kModify) + "IDModifyUI/IDFinish/ConfirmButton"));
  engine.Frames(1);
  EXPECT_EQ(Modify(), nullptr);
  // UpdateAccount is what writes this label, so the new text shows that the change reached the
  // account page and not just the container.
  EXPECT_EQ(page->_idText->text(), "newid777");
}

// Unlike back on the password page of the ID change, which returns one page, back on the first
// page ends the container.
TEST_F(AccountModifyUITest, BackFromTheFirstIdPageClosesTheContainer) {
  ASSERT_TRUE(Click("AccountManager/IdRow/ChangeIDButton"));
  ASSERT_TRUE(Click(std::string(kModify) + "IDModifyUI/IDConfirm/BackButton"));
  engine.Frames(1);
  EXPECT_EQ(Modify(), nullptr);
}

// Goes from a taken nickname through a lost connection to a successful change, all in the same
// container.
TEST_F(AccountModifyUITest, TheNicknameChangeChecksDuplicatesAndATransportFailureShowsOnePopup) {
  ASSERT_TRUE(Click("AccountManager/NameRow/ChangeNameButton"));
  NameModifyUI* name = Modify()->_nameModifyUI.get();
  ASSERT_TRUE(Confirm("NameModifyUI", "NameInput", "개발자", [&] { return !Info(name->_nameModifyUI.get()).empty(); }));
  EXPECT_EQ(Info(name->_nameModifyUI.get()), StringDefine::DUPLICATED_NICKNAME);

  backend.Script("Account/DuplicateNicknameYn", Reply::Drop());
  // Keeps requests made before this point out of the wait for the organisation record at the end.
  backend.ClearRecorded();
  ASSERT_TRUE(Confirm("NameModifyUI", "NameInput", "새닉네임", [&] { return !OpenPopups().empty(); }));
  // Extra frames give a second popup time to appear, so the comparison below would catch it.
  engine.Frames(10);
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{std::string(StringDefine::SERVER_TROUBLE)});
  EXPECT_TRUE(Shown(name)) << "the nickname page stays";
  CloseAllPopups();

  backend.ClearScripts();
  // Waits for the container to vanish, since success closes it; the popup and the labels are
  // checked after that.
  ASSERT_TRUE(Confirm("NameModifyUI", "NameInput", "새닉네임", [&] { return Modify() == nullptr; }));
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{std::string(StringDefine::SUCCESS_CHANGE_NICKNAME)});
  EXPECT_EQ(page->_mainNameText->text(), "새닉네임");
  EXPECT_EQ(page->_nameText->text(), "새닉네임");
  EXPECT_EQ(Client().UserNickname(), "새닉네임");
  EXPECT_TRUE(backend.WaitForRequest("Organization/GetUserOrgInformation", 2s)) << "the organisation record reloads";
}

// The row is checked by its own active flag, because that is what UpdateAccount sets.
TEST_F(AccountModifyUITest, OnlyAnIdAccountSeesItsIdRow) {
  Engine::GameObject* row = page->_idText->transform()->parent()->gameObject();
  EXPECT_TRUE(row->activeSelf());
  EXPECT_EQ(page->_idText->text(), "devuser01");
  // Changes the type alone and leaves the stored ID in place, so the row must hide because of the
  // type.
  Network::MiboNetworkManager::Instance().GetUserData().SetUserAccountType(UserAccountTypeCodes::Phone);
  page->UpdateAccount();
  EXPECT_FALSE(row->activeSelf());
  // A second refresh must find the hidden row through its text again and leave it hidden.
  page->UpdateAccount();
  EXPECT_FALSE(row->activeSelf());
}

}  // namespace
}  // namespace Plimora
