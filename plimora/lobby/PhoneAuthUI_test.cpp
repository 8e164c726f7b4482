/*
 * Runs the phone verification through its buttons and fields, with scripted backend replies and a
 * clock that moves only when a test moves it. SetUp makes the screen inactive and listens to its
 * two events, so the tests can see what an owner would receive. SendCode brings the screen to the
 * code entry and ConfirmPin goes on from there, so a test calls them in that order. The tables run
 * their cases on one screen, which is why each case resets the scripts, texts or records it
 * depends on.
 */
#include "plimora/lobby/PhoneAuthUI.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UITestScene.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/core/StringDefine.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/lobby/UserCode.h"

namespace Plimora {
namespace {

using Network::Reply;
using namespace std::chrono_literals;

constexpr const char* kSend = "Account/SendPhoneValidationNo";
constexpr const char* kCheck = "Account/GetPhoneValidationResult";
// Requested after an accepted code, and only while the duplicate check is on.
constexpr const char* kDuplicate = "Account/DuplicatePhoneNoYnV2";
constexpr const char* kPhoneNumber = "01012345678";

// The screen made from its template, used through its controls against the dev backend, with the
// countdown on a clock the test moves.
class PhoneAuthUITest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    // The scene has to offer popups because the close button asks through one.
    LoadSceneWithPopups();
    // Holds the clock at now_, so the countdown's end can be computed exactly.
    Engine::WallClock::TEST_Set(now_, std::chrono::hours(9));
    PhoneAuthUI::RegisterTemplate();
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "AuthCanvas", -1);
    Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(PhoneAuthUI::kTemplatePath), canvas->transform());
    made->SetName("PhoneAuthUI");
    // StartPhoneAuthUI is what turns the screen on.
    made->SetActive(false);
    screen = made->GetComponent<PhoneAuthUI>();
    // Stands in for the owner and keeps each number and code handed over.
    screen->onSuccessAuthEvent.Add([this](const std::string& phone, const std::string& pin) { handed.emplace_back(phone, pin); });
    screen->showPinInputEvent.Add([this] { ++pinShown; });
    backend.Script(kSend, Reply::Envelope(200, "ok"));
  }
  static std::string Path(const std::string& control) { return "AuthCanvas/PhoneAuthUI/" + control; }
  static bool Click(const std::string& control) { return Engine::UIDriver::Click(Path(control)); }
  static bool Type(const std::string& entry, const std::string& text) {
    return Engine::UIDriver::Type(Path(entry + "/InputField"), text);
  }
  // The form in which the phone number is expected in a request.
  static std::string Aes(const std::string& text) {
    return *Network::StringUtility::AesEncrypt(text, Network::StringUtility::DEFAULT_AES_KEY());
  }
  UI::TextInputUI& PhoneEntry() { return *screen->_phoneNumInput; }
  UI::TextInputUI& PinEntry() { return *screen->_phonePinInput; }
  // A hidden info line counts as empty, whatever text it still holds.
  std::string PinInfo() { return PinEntry()._infoText->gameObject()->activeSelf() ? PinEntry()._infoText->text() : ""; }
  std::string PhoneInfo() { return PhoneEntry()._infoText->gameObject()->activeSelf() ? PhoneEntry()._infoText->text() : ""; }

  // Started, the number typed and sent, and the code entry shown.
  void SendCode(const std::string& phone = kPhoneNumber) {
    screen->StartPhoneAuthUI(std::string(UserCode::PASSWORD_RESET_CODE), "");
    engine.Frames(1);
    ASSERT_TRUE(Type("PhoneNumInput", phone));
    // The counter grows over a whole test, so the wait compares with its value before this click.
    const int before = pinShown;
    ASSERT_TRUE(Click("PhoneNumInput/ConfirmButton"));
    ASSERT_TRUE(TickUntil([&] { return pinShown > before; }));
  }
  // Types the code and confirms it; true once the backend has answered every request it makes.
  void ConfirmPin(const std::string& pin) {
    ASSERT_TRUE(Type("PhonePinInput", pin));
    // Drops earlier requests so that the wait below sees this confirmation's check.
    backend.ClearRecorded();
    ASSERT_TRUE(Click("PhonePinInput/ConfirmButton"));
    ASSERT_TRUE(TickUntil([&] { return !backend.Requests(kCheck).empty(); }));
    // A request on record may still await its reply, and an accepted code can lead to the
    // duplicate check. Both must be done before a test looks at the result.
    SettleRequests();
  }

  PhoneAuthUI* screen = nullptr;
  PhoneAuthUI::Clock::time_point now_ = PhoneAuthUI::Clock::now();
  std::vector<std::pair<std::string, std::string>> handed;
  int pinShown = 0;
};

// Covers the send, the countdown down to its expiry, and the resend that starts it again.
TEST_F(PhoneAuthUITest, TheCodeIsSentWithItsPurposeAndCanBeEnteredForThreeMinutes) {
  SendCode();
  const std::optional<Dev::RecordedRequest> sent = backend.LastRequest(kSend);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("phoneNo"), Aes(kPhoneNumber));
  EXPECT_EQ(sent->Field("smsSendTypeCode"), "1904");
  EXPECT_FALSE(PhoneEntry().gameObject()->activeSelf());
  EXPECT_TRUE(PinEntry().gameObject()->activeSelf());

  // The clock stood at now_ when the code was sent, so the end is exactly three minutes later.
  const PhoneAuthUI::Clock::time_point end = now_ + 3min;
  struct Tick {
    PhoneAuthUI::Clock::duration left;
    const char* shown;
    bool expired;
  };
  // The last two rows show the same text, but only the one below zero expires: -1 ms is cut to 0
  // seconds and yet lies past the end.
  const Tick ticks[] = {{3min, "03 : 00", false},
                        {2min + 5s, "02 : 05", false},
                        {0s, "00 : 00", false},
                        {-1ms, "00 : 00", true}};
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.shown);
    // Sets the time from the end backwards: with 2 min 5 s left, the clock stands at now_ plus 55
    // s.
    Engine::WallClock::TEST_Set(end - t.left, std::chrono::hours(9));
    engine.Frames(1);
    EXPECT_EQ(screen->_timerTextUI->text(), t.shown);
    EXPECT_EQ(PinInfo(), t.expired ? StringDefine::PHONE_PIN_EXPIRED : "");
  }
  // Typing would normally enable the confirm button, so this shows that the lock holds.
  ASSERT_TRUE(Type("PhonePinInput", "123456"));
  EXPECT_FALSE(PinEntry().ConfirmBtn()->interactable()) << "an expired code cannot be confirmed";

  // A new code gives a fresh three minutes and a usable code entry.
  ASSERT_TRUE(Click("PhonePinInput/ResendButton"));
  // The first send is still on record, so the resend makes two.
  ASSERT_TRUE(TickUntil([&] { return backend.Requests(kSend).size() == 2; }));
  // The request is recorded before its reply is handled; the flag falls at the very end of
  // SendCode.
  ASSERT_TRUE(TickUntil([&] { return !screen->_isTimeOut; }));
  EXPECT_EQ(PinInfo(), "");
  ASSERT_TRUE(Type("PhonePinInput", "123456"));
  EXPECT_TRUE(PinEntry().ConfirmBtn()->interactable());
  Engine::WallClock::TEST_Advance(1s);
  engine.Frames(1);
  // 180 s less the one second advanced leaves 179 s.
  EXPECT_EQ(screen->_timerTextUI->text(), "02 : 59");
}

TEST_F(PhoneAuthUITest, AGivenNumberIsFixedAndAnEmptyOneLeavesTheEntryFree) {
  screen->StartPhoneAuthUI(std::string(UserCode::PASSWORD_RESET_CODE), kPhoneNumber);
  EXPECT_EQ(screen->PhoneNum(), kPhoneNumber);
  EXPECT_FALSE(PhoneEntry().InputField()->interactable());
  // The second start must undo both the text and the lock left by the first.
  screen->StartPhoneAuthUI(std::string(UserCode::PASSWORD_RESET_CODE), "");
  EXPECT_EQ(screen->PhoneNum(), "");
  EXPECT_TRUE(PhoneEntry().InputField()->interactable());
}

TEST_F(PhoneAuthUITest, ARefusedSendShowsTheServersMessageUnderThePhoneEntry) {
  struct Case {
    Reply reply;
    const char* shown;
  };
  // A message appears only for an error status with a readable envelope. The HTML page has no
  // envelope to read, and a refusal inside a normal reply shows no text.
  const Case cases[] = {{Reply::HttpError(400, 10120, "하루 전송 한도를 넘었습니다."), "하루 전송 한도를 넘었습니다."},
                        {Reply::Raw("<html>down</html>", "text/html", 500), ""},
                        {Reply::Envelope(10120, "refused in the envelope"), ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.body);
    // Removes the accepting reply from SetUp, which would otherwise answer first.
    backend.ClearScripts();
    backend.ClearRecorded();
    backend.Script(kSend, c.reply);
    screen->StartPhoneAuthUI(std::string(UserCode::PASSWORD_RESET_CODE), "");
    engine.Frames(1);
    ASSERT_TRUE(Type("PhoneNumInput", kPhoneNumber));
    ASSERT_TRUE(Click("PhoneNumInput/ConfirmButton"));
    // Checked right after the click, before the reply is awaited.
    EXPECT_FALSE(PhoneEntry().ConfirmBtn()->interactable()) << "no second send while one runs";
    ASSERT_TRUE(TickUntil([&] { return !backend.Requests(kSend).empty(); }));
    // The checks below include things that must not happen, so they wait until the request is
    // finished.
    SettleRequests();
    EXPECT_EQ(PhoneInfo(), c.shown);
    EXPECT_TRUE(PhoneEntry().gameObject()->activeSelf());
    EXPECT_EQ(pinShown, 0);
    // One more typed character counts as an edit, which brings the confirm button back.
    ASSERT_TRUE(Type("PhoneNumInput", "0"));
    EXPECT_TRUE(PhoneEntry().ConfirmBtn()->interactable()) << "an edited number may be sent again";
  }
}

// One send serves every case, because a refused code leaves the code entry open for the next try.
TEST_F(PhoneAuthUITest, ARefusedCodeReadsAsExpiredOnlyForItsCode) {
  SendCode();
  struct Case {
    Reply reply;
    const char* shown;
  };
  // 10117 alone reads as expired; 10118 and an unreadable page both read as a wrong code.
  const Case cases[] = {{Reply::HttpError(400, 10117, "expired"), StringDefine::PHONE_PIN_EXPIRED.data()},
                        {Reply::HttpError(400, 10118, "wrong"), StringDefine::PHONE_PIN_INCORRECTED.data()},
                        {Reply::Raw("<html>down</html>", "text/html", 500), StringDefine::PHONE_PIN_INCORRECTED.data()},
                        {Reply::Envelope(10118, "refused in the envelope"), ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.body);
    // Blanks the text of the case before, so the empty result expected in the last row cannot be
    // hidden by it.
    PinEntry().SetInfoContent("");
    backend.Script(kCheck, c.reply);
    ConfirmPin("654321");
    EXPECT_EQ(PinInfo(), c.shown);
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
  }
}

// With the check on, a registered number stops the proof after its code was accepted. With the
// check off, the same number passes and the backend is not asked about it.
TEST_F(PhoneAuthUITest, ARegisteredNumberFailsOnlyWhileTheDuplicateCheckIsOn) {
  struct Case {
    bool check;
    const char* registered;  // the backend's answer
    bool passes;
  };
  const Case cases[] = {{true, "Y", false}, {true, "N", true}, {false, "Y", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.check ? "check " : "no check ") + c.registered);
    handed.clear();
    // Set before SendCode, because starting the screen copies this setting into the flag that is
    // used.
    screen->_checkDuplicatePinNo = true;
    backend.ClearScripts();
    backend.Script(kSend, Reply::Envelope(200, "ok"));
    backend.Script(kCheck, Reply::Envelope(200, "ok"));
    backend.Script(kDuplicate, Reply::Envelope(200, "ok", c.registered));
    SendCode();
    // Comes after SendCode, since starting the screen would overwrite it.
    screen->SetIgnoreDuplicatePhoneNo(!c.check);
    ConfirmPin("135790");
    const std::optional<Dev::RecordedRequest> checked = backend.LastRequest(kCheck);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->Field("phoneNo"), Aes(kPhoneNumber));
    EXPECT_EQ(checked->Field("validationNo"), "135790");
    EXPECT_EQ(backend.Requests(kDuplicate).empty(), !c.check);
    if (!c.passes) {
      EXPECT_EQ(PinInfo(), StringDefine::DUPLICATE_NUM);
      EXPECT_TRUE(handed.empty());
      continue;
    }
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed.front(), (std::pair<std::string, std::string>{kPhoneNumber, "135790"}));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // A finished proof leaves number, code and purpose code empty for the next start.
    EXPECT_EQ(screen->PhoneNum(), "");
    EXPECT_EQ(PinEntry().Text(), "");
    EXPECT_EQ(screen->_smsSendTypeCode, "");
  }
}

TEST_F(PhoneAuthUITest, ClosingAsksThenEndsTheTutorialAndReturnsToTheStartScene) {
  // Started here so that there is a running tutorial for the return to end.
  TutorialManager::Instance()->StartTutorial();
  screen->StartPhoneAuthUI(std::string(UserCode::PASSWORD_RESET_CODE), "");
  engine.Frames(1);
  ASSERT_TRUE(Click("CloseButton"));
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(OpenPopups().front()->content->text(), StringDefine::IS_GOTO_INTRO);
  ASSERT_NE(OpenPopups().front()->ConfirmButton(), nullptr);
  ASSERT_TRUE(Engine::UIDriver::Click(OpenPopups().front()->ConfirmButton()->gameObject()));
  EXPECT_TRUE(TutorialManager::Instance()->IsTutorialStarted()) << "not before the loading screen is in";
  // The scene changes after the fade, so the test has to tick until then; the tutorial is ended
  // just before the change.
  ASSERT_TRUE(TickUntil([] { return Engine::SceneManager::GetActiveScene().name() == "MiboIntro"; }));
  EXPECT_FALSE(TutorialManager::Instance()->IsTutorialStarted());
}

}  // namespace
}  // namespace Plimora
