/*
 * Drives the password reset through the controls of the sign-in screen and checks what the user
 * sees, what the backend receives and what is stored. SetUp builds the login screen and takes the
 * reset part from it; ConfirmId, ProvePhone and ConfirmPassword then each do one step and wait for
 * its end, so they must be called in the order of the flow. ScriptProof drops every queued reply,
 * so a reply for the id check has to be scripted after it. Popups stay open across steps and count
 * in the waits.
 */
#include "plimora/lobby/PasswordResetUI.h"

#include <gtest/gtest.h>

#include "plimora/core/StringDefine.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/LobbyScreenTesting.h"
#include "plimora/lobby/StandardLogin.h"

namespace Plimora {
namespace {

using Network::Reply;

constexpr const char* kHasPhone = "Account/GetAccountPhoneNoYn";
constexpr const char* kReset = "Account/SetPasswordV2";
constexpr const char* kPhone = "01012345678";
// Begins with the name given to Make in SetUp and ends in a slash, so a control's path can be
// appended directly.
constexpr const char* kRoot = "StandardLogin/PasswordResetUI/";

// "Y" lets the flow go on to the phone step; "N" keeps it at the id step with the no-phone
// message.
Reply HasPhone(const char* yn) { return Reply::Envelope(200, "ok", {{"accountPhoneNoYn", yn}}); }

// The reset flow of the sign-in screen, used through its controls; the phone verification and the
// reset answered by the dev backend.
class PasswordResetUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    StandardLogin::RegisterTemplate();
    // Made from the template path, so the registration above has to come first.
    login = Make<StandardLogin>(StandardLogin::kTemplatePath, "StandardLogin");
    reset = login->_passwordResetUI.get();
    ScriptProof(Reply::Envelope(200, "ok"));
  }
  // Scripts queue per path: each test starts from the proof answered and the reset as given.
  void ScriptProof(const Reply& reset) {
    // SetUp has already queued a 200 for the reset. Without the clearing, a test's own 10104 would
    // wait behind it.
    backend.ClearScripts();
    for (const char* path : {"Account/SendPhoneValidationNo", "Account/GetPhoneValidationResult"})
      backend.Script(path, Reply::Envelope(200, "ok"));
    backend.Script(kReset, reset);
  }
  // Looks at the whole hierarchy because a step can be hidden through a parent: the id entry's own
  // flag may stay set while its step is off.
  static bool Shown(Engine::Component* part) { return part->gameObject()->activeInHierarchy(); }
  bool IdStepShown() const { return Shown(reset->_idInputUI.get()); }
  bool PhoneStepShown() const { return Shown(reset->_phoneAuthUI.get()); }
  bool PasswordStepShown() const { return Shown(reset->_passwordInputAndConfirmUI.get()); }

  // Types the id and confirms it; true once the check has ended.
  bool ConfirmId(const std::string& id) {
    // Counted before the click, so a popup that is already open does not pass for this check's
    // result.
    const size_t popups = OpenPopups().size();
    backend.ClearRecorded();
    if (!Type(std::string(kRoot) + "IdStep/IdInput/InputField", id)) return false;
    if (!Click(std::string(kRoot) + "IdStep/ConfirmButton")) return false;
    // The check ends in the phone step, an info text or one more popup. The recorded request is
    // required as well, because a text left from before could satisfy the rest at once.
    return TickUntil([&] {
      return !backend.Requests(kHasPhone).empty() && (PhoneStepShown() || !Info(reset->_idInputUI.get()).empty() ||
                                                       OpenPopups().size() > popups);
    });
  }
  // Proves the number through the verification's own controls.
  void ProvePhone() {
    // A failed ASSERT returns from this helper only, so the calling test still runs its next
    // lines.
    ASSERT_TRUE(Type(std::string(kRoot) + "PhoneAuthUI/PhoneNumInput/InputField", kPhone));
    ASSERT_TRUE(Click(std::string(kRoot) + "PhoneAuthUI/PhoneNumInput/ConfirmButton"));
    // The code entry appears once the send has been accepted; until then there is nothing to type
    // the code into.
    ASSERT_TRUE(TickUntil([&] { return reset->_phoneAuthUI->_phonePinInput->gameObject()->activeSelf(); }));
    ASSERT_TRUE(Type(std::string(kRoot) + "PhoneAuthUI/PhonePinInput/InputField", "123456"));
    ASSERT_TRUE(Click(std::string(kRoot) + "PhoneAuthUI/PhonePinInput/ConfirmButton"));
    ASSERT_TRUE(TickUntil([&] { return PasswordStepShown(); }));
  }
  // Types the same password in both fields, so the confirmation matches and the request goes out.
  void ConfirmPassword(const std::string& password) {
    ASSERT_TRUE(Type(std::string(kRoot) + "PasswordStep/PasswordInput/InputField", password));
    ASSERT_TRUE(Type(std::string(kRoot) + "PasswordStep/ConfirmPasswordInput/InputField", password));
    backend.ClearRecorded();
    ASSERT_TRUE(Click(std::string(kRoot) + "PasswordStep/ConfirmButton"));
    // Success and refusal both end in a popup, which makes it the signal that the reply was
    // handled. A popup still open from earlier would end this wait too soon.
    ASSERT_TRUE(TickUntil([&] { return !backend.Requests(kReset).empty() && !OpenPopups().empty(); }));
  }
  std::string Sent(const char* field) { return backend.LastRequest(kReset)->Field(field).value_or("<none>"); }

  StandardLogin* login = nullptr;
  PasswordResetUI* reset = nullptr;
};

// Follows one ID account through all three steps. The id and the number are compared in encrypted
// form, the code as plain text, and the stored credentials as the user typed them.
TEST_F(PasswordResetUITest, AnIdAccountProvesItsPhoneAndTheNewPasswordBecomesTheStoredOne) {
  backend.Script(kHasPhone, HasPhone("Y"));
  reset->StartPasswordReset(UserAccountTypeCodes::ID);
  ASSERT_TRUE(IdStepShown());
  ASSERT_TRUE(ConfirmId("devuser01"));
  EXPECT_EQ(backend.LastRequest(kHasPhone)->Field("account"), Aes("devuser01"));
  ASSERT_TRUE(PhoneStepShown());
  ProvePhone();
  EXPECT_EQ(backend.LastRequest("Account/SendPhoneValidationNo")->Field("smsSendTypeCode"), "1904");
  EXPECT_TRUE(backend.Requests("Account/DuplicatePhoneNoYnV2").empty()) << "a registered number is the point";
  EXPECT_EQ(reset->PhoneNo(), kPhone);
  ConfirmPassword("newpass77!");
  EXPECT_EQ(Sent("account"), Aes("devuser01"));
  EXPECT_EQ(Sent("phoneNo"), Aes(kPhone));
  EXPECT_EQ(Sent("validationNo"), "123456");
  EXPECT_EQ(Sent("userAccountTypeCode"), "7702");
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{std::string(StringDefine::SUCCESS_CHANGE_PASSWORD)});
  EXPECT_FALSE(reset->gameObject()->activeSelf());
  // The proven number is dropped once the reset has succeeded.
  EXPECT_EQ(reset->PhoneNo(), "");
  const std::optional<AuthHelper::Credentials> stored = AuthHelper::GetKeyAuth();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->id, "devuser01");
  EXPECT_EQ(stored->password, "newpass77!");
}

// A phone account has no id step: its "account" field is sent empty, and the phone number becomes
// the stored id.
TEST_F(PasswordResetUITest, APhoneAccountStartsAtThePhoneAndSendsNoId) {
  reset->StartPasswordReset(UserAccountTypeCodes::Phone);
  EXPECT_FALSE(IdStepShown());
  ASSERT_TRUE(PhoneStepShown());
  ProvePhone();
  ConfirmPassword("newpass77!");
  EXPECT_EQ(Sent("account"), "");
  EXPECT_EQ(Sent("userAccountTypeCode"), "7701");
  EXPECT_EQ(AuthHelper::GetKeyAuth()->id, kPhone);
}

// Refusals with a known reason show it under the id entry, while other failures open the general
// trouble popup. Code 10101 counts as an unknown id whether it comes with an error status or
// inside a normal reply.
TEST_F(PasswordResetUITest, TheIdCheckKeepsTheUserAtTheIdStepWithItsReason) {
  struct Case {
    const char* name;
    Reply reply;
    std::string info;
    bool popup;
  };
  const std::string noPhone(StringDefine::ERROR_RESETPASSWORD_NO_HAVE_PHONE_NO);
  const std::string unknown(StringDefine::ERROR_RESETPASSWORD_NO_ID);
  const Case cases[] = {
      {"no phone registered", HasPhone("N"), noPhone, false},
      {"unknown id, error status", Reply::HttpError(400, 10101, "없는 아이디"), unknown, false},
      {"unknown id, in a normal reply", Reply::Envelope(10101, "없는 아이디"), unknown, false},
      {"another refusal", Reply::HttpError(500, 500, "down"), "", true},
      {"no answer", Reply::NotJson(), "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one screen, and PopupTexts must show this case's popups alone.
    CloseAllPopups();
    backend.ClearScripts();
    backend.Script(kHasPhone, c.reply);
    
    reset->StartPasswordReset(UserAccountTypeCodes::ID);
    // True means that the check has ended, not that it passed.
    ASSERT_TRUE(ConfirmId("devuser01"));
    EXPECT_TRUE(IdStepShown());
    EXPECT_FALSE(PhoneStepShown());
    EXPECT_EQ(Info(reset->_idInputUI.get()), c.info);
    EXPECT_EQ(PopupTexts(), c.popup ? std::vector<std::string>{std::string(StringDefine::SERVER_TROUBLE)}
                                    : std::vector<std::string>{});
  }
}

// A refused reset leaves the user at the password step. Going back from there leads to the phone
// step, and from the phone step either out of the flow or to the id step, depending on the account
// type.
TEST_F(PasswordResetUITest, ARefusedResetKeepsThePasswordStepAndTheBackButtonsFollowTheAccountType) {
  ScriptProof(Reply::Envelope(10104, "refused"));
  reset->StartPasswordReset(UserAccountTypeCodes::Phone);
  ProvePhone();
  ConfirmPassword("newpass77!");
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{std::string(StringDefine::SERVER_TROUBLE)});
  EXPECT_TRUE(PasswordStepShown());
  CloseAllPopups();

  ASSERT_TRUE(Click(std::string(kRoot) + "PasswordStep/BackButton"));
  EXPECT_TRUE(PhoneStepShown()) << "back from the password asks for a new proof";
  EXPECT_EQ(reset->PhoneNo(), "");
  ASSERT_TRUE(Click(std::string(kRoot) + "PhoneAuthUI/BackButton"));
  EXPECT_FALSE(reset->gameObject()->activeSelf()) << "a phone account's first step closes the flow";

  // ScriptProof emptied the queues at the start, so the id check needs its reply here.
  backend.Script(kHasPhone, HasPhone("Y"));
  // The same object is started again after closing, this time as an ID account.
  reset->StartPasswordReset(UserAccountTypeCodes::ID);
  ASSERT_TRUE(ConfirmId("devuser01"));
  ASSERT_TRUE(Click(std::string(kRoot) + "PhoneAuthUI/BackButton"));
  EXPECT_TRUE(IdStepShown()) << "an ID account goes back to its id";
  ASSERT_TRUE(Click(std::string(kRoot) + "IdStep/BackButton"));
  EXPECT_FALSE(reset->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
