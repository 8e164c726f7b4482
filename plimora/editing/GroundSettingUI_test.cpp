/*
 * Drives the ground settings panel the way a user does, with taps and typing, and checks the plot,
 * the panel, the popups and what reaches the dev backend. A test usually makes a plot with
 * ShownPlot, opens the panel through the plot's tag with Open, and then goes on with Click and
 * ClickPopup. Panel, popup and session manager are reached through Instance(), so the table-driven
 * tests close, dismiss or reset what one case leaves behind before the next starts. Replies land
 * asynchronously, so the tests wait for a visible result or for no request in flight before they
 * tap again.
 */
#include "plimora/editing/GroundSettingUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/editing/GroundBlueTitleUI.h"
#include "plimora/editing/GroundNameSetUI.h"
#include "plimora/editing/GroundTesting.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora::Testing {
namespace {

using Engine::UIDriver;

class GroundSettingUITest : public GroundTest {
 protected:
  // A fatal assertion can leave a test body early, so the shutdown flag that a case may have set
  // to false is put back here, before the base waits for open requests and stops the backend.
  void TearDown() override {
    SessionManager::Instance()->SetIsShutDown(true);
    GroundTest::TearDown();
  }
  // A plot of the town whose tag has been made and shown, as its interaction shows it.
  MiboGround* ShownPlot(std::int32_t id, const std::string& customName = "") {
    MiboGround* ground = Plot(id, customName);
    engine.Frames(1);
    ground->ShowStateUI();
    return ground;
  }
  // Opens the settings through the plot's tag, as a tap on it does.
  // The panel of the plot, once the replies to earlier steps (the sign-in's, the plot list's) have
  // landed: a late one would change what the panel shows after a tap meant for it.
  GroundSettingUI* Open(MiboGround* ground) {
    ground->_groundStateUI->OnClickButton();
    engine.Frames(2);
    // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions that
    // return void.
    EXPECT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    return GroundSettingUI::Instance();
  }
  static Engine::GameObject* Part(GroundSettingUI* panel, const char* path) {
    // Paths are relative to the panel's "Panel" child: "NameButton" is looked up as
    // "Panel/NameButton". A path that matches nothing gives null.
    Engine::Transform* found = panel->transform()->Find(std::string("Panel/") + path);
    return found ? found->gameObject() : nullptr;
  }
  bool Click(GroundSettingUI* panel, const char* path) {
    // The result says whether the tap hit, not what it caused. One frame runs afterwards, so
    // callers can check immediate effects at once; effects that need a reply still have to be
    // waited for.
    const bool hit = UIDriver::Click(Part(panel, path));
    engine.Frames(1);
    return hit;
  }
  static UI::PopupUI* Popup() { return UI::PopupUI::Instance(); }
  static bool PopupShown() { return Popup()->GetState(); }
  bool ClickPopup(bool confirm) {
    // False taps the cancel button, which some warnings hide, so callers must pass true for those.
    const bool hit = UIDriver::Click(confirm ? Popup()->_confirmBtn->gameObject() : Popup()->_cancelBtn->gameObject());
    engine.Frames(1);
    return hit;
  }
  // Names the plot through the panel's name input and waits for the town save.
  void NameThroughInput(GroundSettingUI* panel, const std::string& name) {
    // Replies to earlier steps land first: what they show must not take the taps meant for the input.
    ASSERT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    // A failed ASSERT returns from this helper alone. Callers need ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    ASSERT_TRUE(Click(panel, "NameButton"));
    GroundNameSetUI* input = panel->_nameSettingUI.get();
    ASSERT_TRUE(input->gameObject()->activeSelf());
    input->_nameField->SetText("");  // the user clears the old name first
    ASSERT_TRUE(UIDriver::Type(input->_nameField->gameObject(), name));
    ASSERT_TRUE(Click(panel, "GroundNameSetUI/ConfirmButton"));
    // After a confirmation the input hides once the save has succeeded and stays open when it
    // failed, so its disappearance serves as the wait for the reply.
    ASSERT_TRUE(FramesUntilReply([&] { return !input->gameObject()->activeSelf(); }));
  }
  std::vector<std::string> CommonPopupTexts() {
    std::vector<std::string> texts;
    // These popups are separate from the scene's single PopupUI. An empty result means none is up,
    // which the tests use to wait for one to appear and to go away.
    for (UI::PlimoraUICommonPopup* popup : LiveObjectsOfType<UI::PlimoraUICommonPopup>())
      texts.push_back(popup->content->text());
    return texts;
  }
};

TEST_F(GroundSettingUITest, TheTagOpensTheSettingsOnlyInTheOwnTownWithoutASession) {
  struct Case {
    const char* label;
    SessionManager::SessionMode mode;
    bool shutdown;
    bool opens;
  } cases[] = {{"own town", SessionManager::SessionMode::Single, true, true},
               {"visiting", SessionManager::SessionMode::Guest, true, false},
               {"a session runs", SessionManager::SessionMode::Single, false, false}};
  std::int32_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case takes a new id, 1 to 3, because the earlier plots stay listed in the editor.
    MiboGround* ground = ShownPlot(id++, "우리 집");
    EXPECT_EQ(ground->_groundStateUI->_nameText->text(), "우리 집");
    SessionManager::Instance()->SetMode(c.mode);
    SessionManager::Instance()->SetIsShutDown(c.shutdown);
    GroundSettingUI* panel = Open(ground);
    // A panel that was returned proves nothing by itself, since Instance() makes one when there is
    // none and a closed one is only hidden. It must also be active and aimed at this case's plot.
    const bool shown = panel && panel->gameObject()->activeSelf() && panel->TargetGround() == ground;
    EXPECT_EQ(shown, c.opens);
    if (shown) {
      EXPECT_EQ(panel->_groundName->text(), "우리 집");
      ASSERT_TRUE(Click(panel, "CloseButton"));
      EXPECT_FALSE(panel->gameObject()->activeSelf());
    }
    // The next case makes its plot in the default state again, whatever mode this one ran in.
    SessionManager::Instance()->SetMode(SessionManager::SessionMode::Single);
    SessionManager::Instance()->SetIsShutDown(true);
  }
}

TEST_F(GroundSettingUITest, ClosingWithoutANameWarnsAndItsConfirmationClosesWithoutATalk) {
  // A plot that carries the placeholder text as its custom name is treated like one without a
  // name.
  for (const char* name : {"", "그라운드 이름"}) {
    SCOPED_TRACE(name);
    // The two names get different ids, 1 and 2, so both plots can be in the town together.
    MiboGround* ground = ShownPlot(name[0] ? 2 : 1, name);
    EXPECT_EQ(ground->_groundStateUI->_nameText->text(), "그라운드 이름");
    int finished = 0;
    // Opened on the plot itself and not through the tag, so that the test can pass its own finish
    // callback and count the calls.
    ground->ShowGroundSettingUI([&] { ++finished; });
    engine.Frames(2);
    GroundSettingUI* panel = GroundSettingUI::Instance();
    EXPECT_EQ(panel->_groundName->text(), "그라운드 이름");
    Engine::LogCapture log;
    ASSERT_TRUE(Click(panel, "CloseButton"));
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->_popupContent->text(), "그라운드 이름을 설정해 주세요.");
    EXPECT_EQ(Popup()->_popupSemiContent->text(), "이름을 설정하지 않으면\n그라운드 내부를 생성할 수 없습니다.");
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "nothing until the user confirms";
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(ClickPopup(true));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(finished, 1);
    // The test recognises a talk by the warning it leaves in the log. The capture began just
    // before the close tap, so it covers both the tap and the confirmation.
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "EventTalkData"));
  }
}

TEST_F(GroundSettingUITest, TheFirstNamingEndsWithTheGuidesTalkForTheUsersFamilyState) {
  // The first and the last row have the same family state and differ only in the earlier name: a
  // plot that was already named gets no talk, so the talk depends on more than the family.
  struct Case {
    const char* label;
    const char* role;  // none: no family
    bool familyGroundInTown;
    const char* customName;
    const char* talk;  // none: no talk
  } cases[] = {{"no family", nullptr, false, "", "Nimbi_02006"},
               {"a family without a family ground", MemberManager::ADMIN_CODE, false, "", "Nimbi_02005"},
               {"a family with its family ground", MemberManager::ADMIN_CODE, true, "", nullptr},
               {"a renaming", nullptr, false, R"({"Ground":{"groundName":"옛 이름","isNew":false}})", nullptr}};
  std::int32_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    JoinFamily(c.role);
    MiboGround* family = nullptr;
    if (c.familyGroundInTown) {
      // Id 100 keeps the family plot apart from the plots under test, which count up from 1.
      family = Plot(100);
      family->SetFamilyGround(true);
    }
    MiboGround* ground = ShownPlot(id++, c.customName);
    GroundSettingUI* panel = Open(ground);
    ASSERT_NE(panel, nullptr);
    // Cleared after opening, so the single Space/SetTown request expected below can only come from
    // this naming.
    backend.ClearRecorded();
    ASSERT_NO_FATAL_FAILURE(NameThroughInput(panel, "새 집"));
    EXPECT_EQ(ground->GroundName(), "새 집");
    EXPECT_EQ(panel->_groundName->text(), "새 집");
    EXPECT_EQ(backend.Requests("Space/SetTown").size(), 1u);
    // The panel's text is checked right after the input closes, while the tag gets one more frame
    // before its text is read.
    engine.Frames(1);
    EXPECT_EQ(ground->_groundStateUI->_nameText->text(), "새 집");
    Engine::LogCapture log;
    ASSERT_TRUE(Click(panel, "CloseButton"));
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    if (c.talk) {
      EXPECT_TRUE(log.Contains(Engine::LogType::Warning, c.talk));
    } else {
      EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "EventTalkData"));
    }
    // Removed before the next case, whose town must start without a family ground.
    if (family) Engine::DestroyImmediate(family->gameObject());
  }
}

TEST_F(GroundSettingUITest, TheNameInputTakesAnyTextButEmptyAndAFailedSaveKeepsItOpen) {
  MiboGround* ground = ShownPlot(1);
  GroundSettingUI* panel = Open(ground);
  ASSERT_TRUE(Click(panel, "NameButton"));
  GroundNameSetUI* input = panel->_nameSettingUI.get();
  EXPECT_FALSE(input->_confirmBtn->interactable()) << "the plot had no name";
  // Text is not trimmed, so a single space is enough to enable the button. The order matters: the
  // last entry stays in the field and is the name confirmed below.
  for (const auto& [text, usable] : {std::pair{"", false}, {" ", true}, {"집", true}}) {
    SCOPED_TRACE(text);
    input->_nameField->SetText(text);
    engine.Frames(1);
    EXPECT_EQ(input->_confirmBtn->interactable(), usable);
  }
  // Takes the place of the fixture's plain 200 answer, so the save that follows fails.
  backend.Script("Space/SetTown", Reply::HttpError(500, 500, "down"));
  ASSERT_TRUE(Click(panel, "GroundNameSetUI/ConfirmButton"));
  ASSERT_TRUE(FramesUntilReply([&] { return !CommonPopupTexts().empty(); }));
  EXPECT_EQ(CommonPopupTexts(), std::vector<std::string>{GroundNameSetUI::kNameFailed});
  EXPECT_TRUE(input->gameObject()->activeSelf());
  EXPECT_EQ(ground->GroundName(), "집") << "the name stays on the plot";
  EXPECT_EQ(panel->_groundName->text(), "그라운드 이름") << "the panel shows it once the input is done";
  UI::PlimoraUICommonPopup* failed = LiveObjectsOfType<UI::PlimoraUICommonPopup>().front();
  ASSERT_TRUE(UIDriver::Click(failed->confirmButton->gameObject()));
  ASSERT_TRUE(engine.FramesUntil([&] { return CommonPopupTexts().empty(); }));
  // Leaving by the back button sends the panel back to the plot's name: it showed the placeholder
  // until now and shows the confirmed name afterwards. The field is emptied for the next use.
  ASSERT_TRUE(Click(panel, "GroundNameSetUI/BackButton"));
  EXPECT_FALSE(input->gameObject()->activeSelf());
  EXPECT_EQ(panel->_groundName->text(), "집");
  EXPECT_EQ(input->_nameField->text(), "");
}

// Runs the refusals and the cancelled questions from a table first, then one host's conversion to
// a family ground and back. The switch is on for a family ground.
TEST_F(GroundSettingUITest, TheFamilyButtonAsksFirstAndTheSwitchMovesOnlyOnceTheConversionSucceeded) {
  struct Case {
    const char* label;
    const char* role;
    bool familyGroundInTown;
    bool home;
    const char* title;
    const char* second;
    bool cancel;
  } cases[] = {
      {"no family", nullptr, false, true, "가족에 가입 되어 있지 않습니다.",
       "가족에 가입되어있지 않아\n가족 그라운드로 지정할 수 없습니다.", false},
      {"a family ground already", MemberManager::ADMIN_CODE, true, true, "가족 그라운드로 설정할 수 없습니다.",
       "이미 타운에 가족 그라운드가 존재합니다.", false},
      {"host with a home", MemberManager::ADMIN_CODE, false, true, "일반 그라운드를\n가족 그라운드로 설정하시겠습니까?",
       "일반 그라운드의 내부가\n 가족 그라운드 내부로 대체됩니다.", true},
      {"member with a home", MemberManager::MEMBER_CODE, false, true,
       "일반 그라운드를\n가족 그라운드로 설정하시겠습니까?", "일반 그라운드의 내부는 삭제됩니다.", true},
  };
  std::int32_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    JoinFamily(c.role);
    MiboGround* family = nullptr;
    if (c.familyGroundInTown) {
      family = Plot(100);
      family->SetFamilyGround(true);
    }
    const std::int32_t plotId = id++;
    // The plot's own file is what gives it a home. Without one a member is not asked at all, as
    // the last test shows.
    if (c.home) Write(OwnFile(plotId), "{}");
    GroundSettingUI* panel = Open(ShownPlot(plotId, "집"));
    ASSERT_TRUE(Click(panel, "GroundTypeToggle/FamilyBtn"));
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->_popupContent->text(), c.title);
    EXPECT_EQ(Popup()->_popupSemiContent->text(), c.second);
    EXPECT_EQ(Popup()->_cancelBtn->gameObject()->activeSelf(), c.cancel);
    // Picks the button that converts nothing. A question with cancel set gets ClickPopup(false)
    // and is cancelled; a refusal has only its confirm button, so it gets ClickPopup(true).
    ASSERT_TRUE(ClickPopup(!c.cancel));
    EXPECT_FALSE(panel->TargetGround()->IsFamilyGround());
    EXPECT_FALSE(panel->_customToggle->IsOn());
    ASSERT_TRUE(Click(panel, "CloseButton"));
    if (family) Engine::DestroyImmediate(family->gameObject());
  }

  // The host confirms: the plot's home becomes the family ground, then the switch moves.
  JoinFamily(MemberManager::ADMIN_CODE);
  // The home must exist in both places, as the local file and as the server's copy. The server
  // name 1001GR9.json carries the user id 1001 and the plot id 9.
  Write(OwnFile(9), R"({"plot":9})");
  space->AddGround(std::to_string(kUser), "4701", "1001GR9.json", R"({"plot":9})");
  GroundSettingUI* panel = Open(ShownPlot(9, "집"));
  ASSERT_TRUE(Click(panel, "GroundTypeToggle/FamilyBtn"));
  ASSERT_TRUE(ClickPopup(true));
  ASSERT_TRUE(FramesUntilReply([&] { return panel->_customToggle->IsOn(); }));
  EXPECT_TRUE(panel->TargetGround()->IsFamilyGround());
  EXPECT_EQ(Read(FamilyFile()), R"({"plot":9})");
  // Read from the last town save the backend received, so it proves that the conversion was saved
  // and not just shown.
  EXPECT_EQ(SavedFamilyGrounds(), std::vector<std::int32_t>{9});
  // The grounds fetched again after the own ground went: only then does the client know the family one.
  ASSERT_TRUE(FramesUntilReply([] { return Network::NetworkManager::Instance()->MyFamilyGroundData().has_value(); }));

  // And back: the host is asked again, the switch returns once the family ground is gone.
  ASSERT_TRUE(Click(panel, "GroundTypeToggle/NormalBtn"));
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Popup()->_popupContent->text(), "가족 그라운드를\n일반 그라운드로 설정하시겠습니까?");
  EXPECT_EQ(Popup()->_popupSemiContent->text(), "가족 그라운드가 삭제되며 가족 구성원이\n가족 그라운드를 이용하지 못합니다.");
  ASSERT_TRUE(ClickPopup(true));
  ASSERT_TRUE(FramesUntilReply([&] { return !panel->_customToggle->IsOn(); }));
  EXPECT_FALSE(panel->TargetGround()->IsFamilyGround());
  // Turning back as host also removes the ground from the server; the file name starts with the
  // family's number, 77.
  EXPECT_EQ(ServerGround("77_FamilyHome.json"), nullptr);
}

TEST_F(GroundSettingUITest, AFamilyPlotOpensByWhatTheBackendHoldsAndAMemberTurnsItBackAtOnce) {
  JoinFamily(MemberManager::MEMBER_CODE);
  MiboGround* gone = ShownPlot(1, "집");
  // Only the plot claims to be a family ground here, the backend holds none, so opening the
  // settings must take the mark off.
  gone->SetFamilyGround(true);
  GroundSettingUI* panel = Open(gone);
  EXPECT_FALSE(gone->IsFamilyGround()) << "no family ground on the backend since the last list";
  EXPECT_FALSE(panel->_customToggle->IsOn());
  ASSERT_TRUE(Click(panel, "CloseButton"));

  space->AddGround(std::to_string(kUser), "4702", "77_FamilyHome.json", "{}");
  bool listed = false;
  // Adding the ground to the server does not tell the client. It has to fetch the list first, or
  // this plot would lose its mark on opening like the one above.
  Network::NetworkManager::Instance()->GetGroundList(
      std::to_string(kUser), [&](const Network::GetGroundListResult&) { listed = true; }, {});
  ASSERT_TRUE(FramesUntilReply([&] { return listed; }));
  MiboGround* family = ShownPlot(2, "우리 가족");
  family->SetFamilyGround(true);
  panel = Open(family);
  EXPECT_TRUE(family->IsFamilyGround());
  ASSERT_TRUE(engine.FramesUntil([&] { return panel->_customToggle->IsOn(); }));
  // The plot list asked for on opening may still be on its way: landing after the tap, it would show
  // the family ground again.
  ASSERT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
  // Checked again now that the late replies have landed. If the switch were already off, the wait
  // after the tap would pass without the tap having done anything.
  ASSERT_TRUE(panel->_customToggle->IsOn());
  backend.ClearRecorded();
  ASSERT_TRUE(Click(panel, "GroundTypeToggle/NormalBtn"));
  EXPECT_FALSE(PopupShown()) << "a member is not asked";
  ASSERT_TRUE(FramesUntilReply([&] { return !panel->_customToggle->IsOn(); }));
  EXPECT_FALSE(family->IsFamilyGround());
  EXPECT_TRUE(backend.Requests("Space/DeleteGround").empty()) << "the family ground is the host's";
  EXPECT_NE(ServerGround("77_FamilyHome.json"), nullptr);
  // An empty list differs from nullopt: a town save did arrive after the tap, and it names no
  // family ground.
  EXPECT_EQ(SavedFamilyGrounds(), std::vector<std::int32_t>{});
}

TEST_F(GroundSettingUITest, AMemberIsToldWhenTheHostHasNotMadeTheFamilyGround) {
  JoinFamily(MemberManager::MEMBER_CODE);
  // The code equals kFamilyHostMustCreateCode, which the panel has to tell apart from other
  // failures to show the message about the host.
  backend.Script("Space/CreateGroundFamilyHome", Reply::HttpError(400, 10614, "no family ground"));
  GroundSettingUI* panel = Open(ShownPlot(1, "집"));
  ASSERT_TRUE(Click(panel, "GroundTypeToggle/FamilyBtn")) << "no home: no question first";
  ASSERT_TRUE(FramesUntilReply([] { return PopupShown(); }));
  EXPECT_EQ(Popup()->_popupContent->text(), "가족 그라운드를 설정하려면\n호스트가 가족 그라운드를 만들어야 합니다.");
  EXPECT_FALSE(Popup()->_popupSemiContent->gameObject()->activeSelf());
  ASSERT_TRUE(ClickPopup(true));
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(panel->TargetGround()->IsFamilyGround());
  EXPECT_FALSE(panel->_customToggle->IsOn());
  // Nothing was cleared in this test, so this covers its whole run: the refused conversion never
  // reached the town save.
  EXPECT_TRUE(backend.Requests("Space/SetTown").empty());
}

}  // namespace
}  // namespace Plimora::Testing
