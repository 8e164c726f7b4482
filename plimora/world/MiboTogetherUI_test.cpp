/*
 * Runs the meeting list as a user would against the dev backend: a test opens the list, presses
 * its buttons, then compares cells, buttons and popup text with short expected strings. Requests
 * finish over several frames, so checks on an answer follow a wait, either for a popup's text or
 * for no request in flight. Announcing or ending a meeting closes the list, so those tests open it
 * again to see the new state. Scripted replies stand in for the backend's own where a test needs a
 * refusal, a private town or a slow page.
 */
#include "plimora/world/MiboTogetherUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

using Testing::Reply;
using Json = nlohmann::ordered_json;

// The list as it ships, over the dev backend's meetings: three of other hosts (3001 to 3003) beside
// the signed-in developer (1001), who hosts none yet.
class MiboTogetherUITest : public Testing::MiboTownTest {
 protected:
  // The sign-in has to come before the scene: the town's start loads nothing for a user who is not
  // signed in. A failed step ends the setup, so the scene is never loaded half prepared.
  void SetUp() override {
    MiboTownTest::SetUp();
    defaultBundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(defaultBundle, nullptr);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Load("MiboTown");
  }
  // Requests are drained before the backend stops, so none is cut off and leaks its failure into
  // the next test. The framework runs this even after a failed SetUp, hence the null check on the
  // bundle.
  void TearDown() override {
    EXPECT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    backend.Stop();
    if (defaultBundle) defaultBundle->Unload(true);
    MiboTownTest::TearDown();
  }

  // Returns once nothing is in flight, so the first page has been answered when the caller reads
  // the cells. A missing list only records a failure here and comes back as null, which leaves
  // stopping the test to the caller.
  MiboTogetherUI* Open() {
    MiboTogetherUI* list = ui().RequestGetUI<MiboTogetherUI>(true);
    EXPECT_NE(list, nullptr);
    EXPECT_TRUE(FramesUntilReply([&] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    return list;
  }
  // Each cell's host, "*" after the own meeting's, and its visit button "+" when it can visit.
  static std::vector<std::string> Cells(const MiboTogetherUI* list) {
    // The strings keep the list's order, so one comparison checks order, hosts and both marks. The
    // own meeting, selected but not open to a visit, reads "1001*"; another host's open town reads
    // "3001+".
    std::vector<std::string> out;
    for (MiboTogetherRoomCellUI* cell : list->Items()) {
      std::string text = std::to_string(cell->Model()->UserSeqNo());
      if (cell->_selected->activeSelf()) text += "*";
      if (cell->_visitTownButton->IsInteractable()) text += "+";
      out.push_back(text);
    }
    return out;
  }
  // Joins the names of the visible buttons, so comparing with "new" also proves that the quit
  // button is hidden; both showing would give "newquit".
  static std::string Buttons(const MiboTogetherUI* list) {
    return std::string(list->_newRoomButton->gameObject()->activeSelf() ? "new" : "") +
           (list->_quitRoomButton->gameObject()->activeSelf() ? "quit" : "");
  }
  static UI::PlimoraUICommonPopup* TopPopup() {
    // Searched from the back, so the popup added last wins. Other popup types and inactive ones
    // are skipped.
    const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
      if (auto* common = dynamic_cast<UI::PlimoraUICommonPopup*>(it->get());
          common && common->gameObject()->activeSelf())
        return common;
    return nullptr;
  }
  static std::string PopupText() { return TopPopup() ? TopPopup()->content->text() : std::string(); }
  bool WaitForPopup(const std::string& text) {
    return FramesUntilReply([&] { return PopupText() == text; });
  }
  // The assertion leaves only this helper. A test that goes on after it still has to check the
  // outcome itself.
  static void Answer(bool confirm) {
    UI::PlimoraUICommonPopup* popup = TopPopup();
    ASSERT_NE(popup, nullptr);
    (confirm ? popup->confirmButton : popup->cancelButton)->onClick.Invoke();
  }
  // Returns right after the confirm press, without waiting for the backend; callers wait for the
  // popup that follows.
  void Register(MiboTogetherUI* list, const std::string& name) {
    list->_newRoomButton->onClick.Invoke();
    ASSERT_TRUE(list->_registerRoomPanel->gameObject()->activeSelf());
    list->_registerRoomPanel->_generateInputField->SetText(name);
    list->_registerRoomPanel->_confirmButton->onClick.Invoke();
  }
  static bool IsOpen(const MiboTogetherUI* list) { return list->gameObject()->activeSelf(); }

  std::shared_ptr<Engine::AssetBundle> defaultBundle;
};

TEST_F(MiboTogetherUITest, ListsTheMeetingsWithWhatTheirTownsAllow) {
  MiboTogetherUI* list = Open();
  ASSERT_NE(list, nullptr);
  // 3002's town is being decorated and 3003's is private: neither can be visited.
  ASSERT_EQ(Cells(list), (std::vector<std::string>{"3001+", "3002", "3003"}));
  EXPECT_EQ(Buttons(list), "new");
  EXPECT_FALSE(list->hasMyRoom);
  EXPECT_EQ(list->_pageControllerData.Controller()->MaxPageCount(), 1);
  EXPECT_EQ(list->Items()[0]->_profileUi->profileNameText->text(), "바다");
  // A name with markup in it is shown as written, not as markup.
  MiboTogetherRoomCellUI* fishing = list->Items()[1];
  EXPECT_EQ(fishing->Model()->RoomName(), "<b>낚시</b> 모임");
  // The label is compared after stripping markup. Had the name's own tags been taken as markup,
  // stripping would have removed them and left "낚시 모임".
  EXPECT_EQ(Engine::RichTextMarkup::Strip(fishing->label->text()), "<b>낚시</b> 모임");

  list->Items()[0]->OnVisitTownButton();
  ASSERT_TRUE(WaitForPopup("같이 산책해요에\n입장하시겠습니까?"));
  Answer(false);
  EXPECT_TRUE(IsOpen(list)) << "a cancelled visit leaves the list open";
}

TEST_F(MiboTogetherUITest, AnnouncingPutsTheOwnMeetingFirstAndEndingRemovesIt) {
  MiboTogetherUI* list = Open();
  ASSERT_NE(list, nullptr);
  // Checks that the confirm button follows the field both ways: off when empty, on with a name,
  // off again once the name is deleted.
  list->_newRoomButton->onClick.Invoke();
  MiboTogetherRegisterRoomPanel* page = list->_registerRoomPanel.get();
  EXPECT_FALSE(page->_confirmButton->interactable()) << "no name yet";
  page->_generateInputField->SetText("우리 모임");
  EXPECT_TRUE(page->_confirmButton->interactable());
  page->_generateInputField->SetText("");
  EXPECT_FALSE(page->_confirmButton->interactable());

  Register(list, "우리 모임");
  ASSERT_TRUE(WaitForPopup(MiboTogetherRegisterRoomPanel::kRegistered));
  EXPECT_FALSE(IsOpen(list));
  EXPECT_EQ(backend.LastRequest("MultiPlay/CreateGroupRoom")->Field("groupRoomName"), "우리 모임");

  // The registration closed the list, and opening it again loads a first page that now holds the
  // own meeting. That is what swaps the new button for the quit button.
  list = Open();
  EXPECT_EQ(Cells(list), (std::vector<std::string>{"1001*", "3001+", "3002", "3003"})) << "the own town is not visited";
  EXPECT_EQ(Buttons(list), "quit");
  EXPECT_FALSE(list->_registerRoomPanel->gameObject()->activeSelf());

  // Ending takes two steps: the button only asks, and the request follows the confirmed question.
  list->_quitRoomButton->onClick.Invoke();
  ASSERT_TRUE(WaitForPopup(MiboTogetherUI::kQuitQuestion));
  Answer(true);
  ASSERT_TRUE(WaitForPopup(MiboTogetherUI::kQuitDone));
  EXPECT_FALSE(IsOpen(list));
  list = Open();
  EXPECT_EQ(Cells(list), (std::vector<std::string>{"3001+", "3002", "3003"}));
  EXPECT_EQ(Buttons(list), "new");
}

TEST_F(MiboTogetherUITest, AnEndThatFailsSaysSoAndKeepsTheList) {
  MiboTogetherUI* list = Open();
  Register(list, "우리 모임");
  ASSERT_TRUE(WaitForPopup(MiboTogetherRegisterRoomPanel::kRegistered));
  list = Open();
  // Only the deletion is scripted to fail, so the meeting announced above still exists and the
  // quit button must stay.
  backend.Script("MultiPlay/DeleteGroupRoom", Reply::Envelope(500, "server error"));
  list->_quitRoomButton->onClick.Invoke();
  ASSERT_TRUE(WaitForPopup(MiboTogetherUI::kQuitQuestion));
  Answer(true);
  ASSERT_TRUE(WaitForPopup(MiboTogetherUI::kQuitFailed));
  EXPECT_TRUE(IsOpen(list));
  EXPECT_EQ(Buttons(list), "quit");
}

TEST_F(MiboTogetherUITest, APrivateTownIsMadePublicOnlyWhenTheUserAgrees) {
  const struct Case {
    const char* name;
    bool confirm;
    int openCode;              // the answer to making the town public
    const char* created;       // the popup that follows, or none
  } cases[] = {
      {"cancelled", false, 200, nullptr},
      {"making it public fails", true, 500, nullptr},
      {"agreed", true, 200, MiboTogetherRegisterRoomPanel::kRegistered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Recorded requests and scripts are cleared for each case, since the counts below would
    // otherwise include those of the case before.
    backend.ClearRecorded();
    backend.ClearScripts();
    backend.Script("Space/GetTown", Reply::Envelope(200, "ok", {{"userTownOpenYn", "N"}, {"userTownEditYn", "N"}}));
    backend.Script("Space/SetTownOpenClose", Reply::Envelope(c.openCode, "answer"));
    MiboTogetherUI* list = Open();
    Register(list, "비공개 모임");
    ASSERT_TRUE(WaitForPopup(MiboTogetherRegisterRoomPanel::kMustOpenTown));
    EXPECT_EQ(TopPopup()->_textSemicontent->text(), MiboTogetherRegisterRoomPanel::kOpenTownAndRegister);
    Answer(c.confirm);
    // Waiting until nothing is in flight turns a count of zero into "not sent" rather than "not
    // sent yet".
    ASSERT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    EXPECT_EQ(backend.Requests("Space/SetTownOpenClose").size(), c.confirm ? 1u : 0u);
    if (c.confirm) {
      EXPECT_EQ(backend.LastRequest("Space/SetTownOpenClose")->Field("userTownOpenYn"), "Y");
    }
    // The meeting is created only after the town was made public. The cases give open and create
    // counts of 0 and 0 when cancelled, 1 and 0 when opening fails, 1 and 1 when agreed.
    EXPECT_EQ(backend.Requests("MultiPlay/CreateGroupRoom").size(), c.created ? 1u : 0u);
    if (c.created) {
      EXPECT_EQ(PopupText(), c.created);
    }
    // Leaves no popup or open list to the next case, whose popup search would otherwise find the
    // old one. An agreed case may have closed the list already.
    UI::PlimoraUIManager::Instance().CloseAllActivePopups();
    if (IsOpen(list)) list->CloseUI();
  }
}

TEST_F(MiboTogetherUITest, OnlyTheLatestPageLoadLands) {
  // Builds a page with a single meeting, so the host number alone tells which answer landed.
  auto page = [](int pageNo, int host) {
    return Reply::Envelope(200, "ok",
                           {{"totalItemCount", 12}, {"totalPageCount", 3}, {"itemCountPage", 5}, {"pageNo", pageNo},
                            {"groupRoomList", Json::array({{{"userSeqNo", host}, {"groupRoomName", "방"},
                                                            {"userTownOpenYn", "Y"}, {"userTownEditYn", "N"},
                                                            {"myDataYn", "N"}}})}});
  };
  const std::string path = "MultiPlay/GetGroupRoomListByPage";
  // The replies are used up in order, one for each load: 4001 for the opening, the delayed 4002
  // for the second page, 4003 for the third.
  backend.Script(path, page(1, 4001));
  backend.Script(path, page(2, 4002).WithDelay(std::chrono::milliseconds(400)));
  backend.Script(path, page(3, 4003));
  MiboTogetherUI* list = Open();
  ASSERT_EQ(Cells(list), (std::vector<std::string>{"4001+"}));
  list->OnPageChanged(1);
  ASSERT_TRUE(backend.WaitForRequest(path, std::chrono::seconds(2)));
  // The second request must have reached the backend before the next load starts. Otherwise the
  // third load could take the delayed reply and the test would prove nothing.
  ASSERT_TRUE(FramesUntilReply([&] { return backend.Requests(path).size() == 2; }));
  list->OnPageChanged(2);
  ASSERT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
  EXPECT_EQ(Cells(list), (std::vector<std::string>{"4003+"})) << "the slower, older page must not land";
  // The list counts pages from 0 and the backend from 1, so index 2 matches the reply with pageNo
  // 3.
  EXPECT_EQ(list->_pageControllerData.Controller()->CurrentPage(), 2);
  EXPECT_EQ(list->_pageControllerData.Controller()->MaxPageCount(), 3);
  EXPECT_EQ(backend.LastRequest(path)->Field("itemCountPage"), "5");
}

}  // namespace
}  // namespace Plimora
