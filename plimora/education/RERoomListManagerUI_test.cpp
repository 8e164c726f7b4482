/*
 * Drives the class list panel against a dev backend with scripted replies, checking both what the
 * widgets show and which requests went out. SetUp makes the user a teacher at one school with one
 * education town; a test then creates the classes it needs, calls Open with the row count it
 * expects, and works on the manager and list pointers that Open fills in. Classes have to exist
 * before Open, because the panel loads its first page while opening. Replies arrive over several
 * frames, so the tests wait for a condition, and often for all replies to settle, before they read
 * state.
 */
#include "plimora/education/RERoomListManagerUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UIDriver.h"
#include "plimora/education/EducationUITesting.h"
#include "plimora/education/RERoomListRegistRoomUI.h"
#include "plimora/education/RERoomListUI.h"
#include "plimora/education/RESearchSchoolUI.h"
#include "plimora/education/RESelectTownUI.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionManager.h"

namespace Plimora::Testing {
namespace {

using Network::MiboNetworkManager;

// The shipped class list against the dev backend; the developer teaches at 햇살초 and has one
// education town.
class RERoomListManagerUITest : public EducationPanelTest {
 protected:
  // The order matters: the town is created for the joined user, and its number, read from the
  // first row of page 1, is what CreateClass passes later. JoinSchool is wrapped because a fatal
  // assertion inside a helper only leaves the helper, not SetUp.
  void SetUp() override {
    EducationPanelTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(JoinSchool("B000012345", "7802"));
    ASSERT_TRUE(Await(MiboNetworkManager::Instance().CreateEducationTown("교육타운", Network::MiboTownServerData{"{}"}, nullptr)));
    auto towns = Await(MiboNetworkManager::Instance().EducationTownListByPage(1, 100, true));
    ASSERT_TRUE(towns && !towns->classRoomList.empty());
    town = towns->classRoomList[0].educationTownSeqNo;
  }
  // The answer is written into the local user data because the list reads role and school from
  // there, not from the server.
  void JoinSchool(const char* school, const char* role) {
    auto joined = Await(MiboNetworkManager::Instance().SetUserToSchoolUser(school, role));
    ASSERT_TRUE(joined.has_value());
    MiboNetworkManager::Instance().GetUserData().UpdateSchoolUserInfo(*joined);
  }
  // Uses EXPECT rather than ASSERT because a fatal assertion needs a function returning void. A
  // failed creation gives class number 0.
  std::int32_t CreateClass(const std::string& name) {
    auto created = Await(MiboNetworkManager::Instance().CreateClassRoom(name, town, "8001"));
    EXPECT_TRUE(created.has_value());
    return created ? created->classSeqNo : 0;
  }
  // Opens the panel and waits for the first page's rows.
  void Open(std::size_t rows) {
    manager = UI::PlimoraUIManager::Instance().RequestGetUI<RERoomListManagerUI>(true);
    ASSERT_NE(manager, nullptr);
    list = manager->_roomList.get();
    // With zero rows expected this wait can be met at once, before any reply is in, so the settle
    // wait after it is what covers the first request.
    ASSERT_TRUE(FramesUntilReply([&] { return list->Items().size() == rows; }));
    ASSERT_TRUE(FramesUntilRepliesSettle());
  }
  // Reads the names from the models, not the labels, so markup escaping plays no part in the
  // comparison.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    for (RERoomListCellUI* cell : list->Items()) names.push_back(cell->Model()->className);
    return names;
  }
  UI::PageController* Pages() const { return list->_pageControllerData.Controller(); }

  std::int32_t town = 0;
  RERoomListManagerUI* manager = nullptr;
  RERoomListUI* list = nullptr;
};

TEST_F(RERoomListManagerUITest, TheListShowsTheSchoolsClassesPageByPage) {
  // Six classes at five a page give two pages, with only the sixth class on the second.
  for (int i = 1; i <= 6; ++i) CreateClass(std::to_string(i) + "반");
  ASSERT_NO_FATAL_FAILURE(Open(5));
  const auto sent = backend.Requests("ClassRoom/GetClassRoomListByPage").back();
  EXPECT_EQ(sent.Field("schoolId"), "B000012345");
  EXPECT_EQ(sent.Field("classTypeCode"), "8001");
  EXPECT_EQ(sent.Field("pageNo"), "1") << "the first page is page 1";
  EXPECT_EQ(list->schoolNameText->text(), "햇살초");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1반", "2반", "3반", "4반", "5반"}));
  EXPECT_EQ(Pages()->MaxPageCount(), 2);
  // The controller counts pages from 0 and the server from 1; LoadPage adds the 1. Index 0 here
  // matches the pageNo "1" above, and index 1 after the click matches "2".
  EXPECT_EQ(Pages()->CurrentPage(), 0);
  RERoomListCellUI* first = list->Items()[0];
  EXPECT_TRUE(first->Model()->myDataYn);
  EXPECT_TRUE(first->_imageMe->activeSelf()) << "the developer's own class";
  EXPECT_EQ(first->Model()->educationTownSceneName, "RoadEducationTown");
  EXPECT_TRUE(first->_enterButton->interactable());

  ASSERT_TRUE(Engine::UIDriver::Click(Pages()->NextButton()->gameObject()));
  ASSERT_TRUE(FramesUntilReply([&] { return Rows() == std::vector<std::string>{"6반"}; }));
  EXPECT_EQ(backend.Requests("ClassRoom/GetClassRoomListByPage").back().Field("pageNo"), "2");
  EXPECT_EQ(Pages()->CurrentPage(), 1);
  ASSERT_TRUE(FramesUntilRepliesSettle());
  // One request came from opening and one from the click. ShowPages moves the controller with
  // _settingPages raised; if the listener acted on that change, a third request would appear here.
  EXPECT_EQ(backend.Requests("ClassRoom/GetClassRoomListByPage").size(), 2u) << "setting the page asks nothing more";
}

TEST_F(RERoomListManagerUITest, AnOlderPagesLateAnswerIsDropped) {
  for (int i = 1; i <= 6; ++i) CreateClass(std::to_string(i) + "반");
  ASSERT_NO_FATAL_FAILURE(Open(5));
  const Json late = {{"totalPageCount", 2}, {"classRoomList", {{{"classSeqNo", 90}, {"className", "늦은 반"}}}}};
  const Json last = {{"totalPageCount", 2}, {"classRoomList", {{{"classSeqNo", 91}, {"className", "마지막 반"}}}}};
  // Scripted replies are handed out in order, so the first request gets the slow answer and the
  // second the quick one, which makes the older answer arrive last.
  backend.Script("ClassRoom/GetClassRoomListByPage", Dev::Reply::Envelope(200, "ok", late).WithDelay(std::chrono::milliseconds(500)));
  backend.Script("ClassRoom/GetClassRoomListByPage", Dev::Reply::Envelope(200, "ok", last));
  // Forgets the request made by Open, so that the count of two below covers just the two page
  // changes.
  backend.ClearRecorded();
  list->OnPageChanged(1).Forget();
  // The first request must have reached the backend before the second is sent; otherwise the
  // second could take the delayed reply and the test would prove nothing.
  ASSERT_TRUE(backend.WaitForRequest("ClassRoom/GetClassRoomListByPage", std::chrono::seconds(10)));
  list->OnPageChanged(0).Forget();
  ASSERT_TRUE(FramesUntilReply([&] { return backend.Requests("ClassRoom/GetClassRoomListByPage").size() == 2u; }));
  // Waits out the 500 ms answer as well. Checking sooner would pass even if the late rows were
  // about to replace the right ones.
  ASSERT_TRUE(FramesUntilRepliesSettle());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"마지막 반"}));
  EXPECT_EQ(Pages()->CurrentPage(), 0);
}

TEST_F(RERoomListManagerUITest, AFailedPageEmptiesTheListAndResetsThePages) {
  CreateClass("1반");
  ASSERT_NO_FATAL_FAILURE(Open(1));
  backend.Script("ClassRoom/GetClassRoomListByPage", Dev::Reply::HttpError(500, 500, "down"));
  // Empty texts keep the school and its name, so this simply reloads the first page and meets the
  // scripted failure.
  list->RefreshList("", "");
  ASSERT_TRUE(FramesUntilReply([&] { return list->Items().empty(); }));
  // These are the values the controller has after ResetValues: no current page, and a maximum of 1
  // rather than 0.
  EXPECT_EQ(Pages()->CurrentPage(), -1);
  EXPECT_EQ(Pages()->MaxPageCount(), 1);
}

TEST_F(RERoomListManagerUITest, TheSearchedSchoolsFirstPageAndShortNameReplaceTheList) {
  CreateClass("1반");
  ASSERT_NO_FATAL_FAILURE(Open(1));
  manager->SearchSchool();
  auto* search = UI::PlimoraUIManager::Instance().FindUI<RESearchSchoolUI>();
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(search->OnSchoolSearchResult);
  // Calls the pick handler directly, skipping the typed search, since only the effect on the list
  // matters here.
  search->OnSchoolItemSelected("B000067890", "바다초");
  // SchoolId changes as soon as RefreshList runs, while the old row stays until the answer is
  // handled. Both conditions together therefore show that the new school's request has finished.
  ASSERT_TRUE(FramesUntilReply([&] { return list->Items().empty() && list->SchoolId() == "B000067890"; }));
  EXPECT_EQ(list->schoolNameText->text(), "바다초");
  ASSERT_TRUE(FramesUntilRepliesSettle());
  const auto sent = backend.Requests("ClassRoom/GetClassRoomListByPage").back();
  EXPECT_EQ(sent.Field("schoolId"), "B000067890");
  EXPECT_EQ(sent.Field("pageNo"), "1");
}

TEST_F(RERoomListManagerUITest, TheNewClassButtonIsTheTeachersAndOffInsideAClass) {
  // The second case has mode Class but no town object, so the button stays on: the mode counts
  // only while a town exists. The last case has both and is the one that turns a teacher's button
  // off.
  const struct {
    const char* role;
    bool inTown;
    RoadEducationTown::PlayModeType mode;
    bool shown, interactable;
  } cases[] = {
      {"7801", false, RoadEducationTown::PlayModeType::None, false, false},
      {"7802", false, RoadEducationTown::PlayModeType::Class, true, true},
      {"7802", true, RoadEducationTown::PlayModeType::Decorate, true, true},
      {"7802", true, RoadEducationTown::PlayModeType::Class, true, false},
  };
  ASSERT_NO_FATAL_FAILURE(Open(0));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.role) + (c.inTown ? " in a town" : "") + " in mode " +
                 std::to_string(static_cast<int>(c.mode)));
    ASSERT_NO_FATAL_FAILURE(JoinSchool("B000012345", c.role));
    Engine::GameObject* townObject = nullptr;
    if (c.inTown) {
      townObject = Engine::GameObject::Create("RoadEducationTown");
      townObject->SetActive(false);
      townObject->AddComponent<RoadEducationTown>();
      townObject->SetActive(true);
      ASSERT_FALSE(RoadEducationTown::IsNull());
    }
    RoadEducationTown::SetPlayMode(c.mode);
    // Init has already set the button for the role and mode at opening, so it is worked out again
    // after each change.
    list->SetVisibleNewRoomButton();
    EXPECT_EQ(list->_newRoomButton->gameObject()->activeSelf(), c.shown);
    // For a user who is not a teacher the button is hidden and its interactable state is left as
    // it was, so there is nothing to compare.
    if (c.shown) {
      EXPECT_EQ(list->_newRoomButton->interactable(), c.interactable);
    }
    // The play mode is static and outlives the town object, so it is put back before the next
    // case.
    RoadEducationTown::SetPlayMode(RoadEducationTown::PlayModeType::None);
    // Destroyed at once, so that the next case starts without a town and can create its own.
    if (townObject) Engine::DestroyImmediate(townObject);
  }
  RoadEducationTown::SetPlayMode(RoadEducationTown::PlayModeType::None);
}

TEST_F(RERoomListManagerUITest, WithoutASchoolTheListIsEmptyAndOffersTheSearch) {
  auto& user = MiboNetworkManager::Instance().GetUserData();
  Network::ResSignIn signIn = *user.signInInfo();
  // Takes the school out of a copy of the sign-in and stores that back. It has to happen before
  // Open, because BindEvent reads the school when the page is enabled.
  signIn.schoolInfo.reset();
  user.SetSignInV2Info(signIn);
  backend.ClearRecorded();
  ASSERT_NO_FATAL_FAILURE(Open(0));
  EXPECT_EQ(list->schoolNameText->text(), RERoomListUI::kNoSchoolText);
  // Without a school the page shows its prompt without sending any request, not even one with an
  // empty schoolId.
  EXPECT_TRUE(backend.Requests("ClassRoom/GetClassRoomListByPage").empty());
  ASSERT_TRUE(Engine::UIDriver::Click(list->transform()->Find("SearchSchoolButton")->gameObject()));
  auto* search = UI::PlimoraUIManager::Instance().FindUI<RESearchSchoolUI>();
  ASSERT_NE(search, nullptr);
  EXPECT_TRUE(search->gameObject()->activeInHierarchy());
}

TEST_F(RERoomListManagerUITest, EnteringARowStartsThatClass) {
  // The name carries markup on purpose: the label must hold the escaped form, so the tags show as
  // typed instead of making the text bold.
  const std::int32_t made = CreateClass("<b>1반</b>");
  ASSERT_NO_FATAL_FAILURE(Open(1));
  RERoomListCellUI* row = list->Items()[0];
  EXPECT_EQ(row->Label()->text(), Engine::RichTextMarkup::Escape("<b>1반</b>")) << "the teacher's text, as written";
  ASSERT_TRUE(Engine::UIDriver::Click(row->_enterButton->gameObject()));
  // Entering runs across replies, so the play mode turning to Class is the sign that the class has
  // started.
  ASSERT_TRUE(FramesUntilReply([] { return RoadEducationTown::PlayMode() == RoadEducationTown::PlayModeType::Class; }));
  EXPECT_FALSE(manager->gameObject()->activeInHierarchy());
  EXPECT_EQ(RoadEducationTown::ClassSeqNo(), made);
  EXPECT_EQ(RoadEducationTown::TownSeqNo(), town);
  const auto& joined = SessionManager::Instance()->EducationClassInfo();
  ASSERT_TRUE(joined.has_value());
  EXPECT_EQ(joined->sessionName, "class_" + std::to_string(made));
  EXPECT_EQ(joined->teacherSeqNo, kUser);

  // Back in the list, the class the user is in cannot be entered again.
  ASSERT_NO_FATAL_FAILURE(Open(1));
  EXPECT_FALSE(list->Items()[0]->_enterButton->interactable());
}

TEST_F(RERoomListManagerUITest, ATeacherNamesAClassPicksATownAndStartsTheNewClass) {
  ASSERT_NO_FATAL_FAILURE(Open(0));
  ASSERT_TRUE(Engine::UIDriver::Click(list->_newRoomButton->gameObject()));
  RERoomListRegistRoomUI* regist = manager->_registRoom.get();
  ASSERT_TRUE(regist->gameObject()->activeInHierarchy());
  regist->_roomNameTextInput->SetText("3학년 2반");
  engine.Frames(1);
  // The button is found by object names, so renaming RoomNameInput or ConfirmButton on the
  // template breaks this step.
  ASSERT_TRUE(Engine::UIDriver::Click(regist->transform()->Find("RoomNameInput")->Find("ConfirmButton")->gameObject()));
  auto* towns = UI::PlimoraUIManager::Instance().FindUI<RESelectTownUI>();
  ASSERT_NE(towns, nullptr);
  // The single row is the town made in SetUp.
  ASSERT_TRUE(FramesUntilReply([&] { return towns->Items().size() == 1u; }));
  EXPECT_FALSE(towns->townEditable);
  EXPECT_EQ(towns->_selectButton->GetComponentInChildren<Engine::Text>()->text(), RERoomListRegistRoomUI::kPickCaption);

  // A refused creation leaves the town list open for another pick.
  backend.Script("ClassRoom/CreateClassRoom", Dev::Reply::HttpError(500, 500, "down"));
  towns->Items()[0]->_toggle->SetIsOn(true);
  ASSERT_TRUE(Engine::UIDriver::Click(towns->_selectButton->gameObject()));
  // Waiting for the request first makes sure that the settle wait has this refused answer to
  // cover.
  ASSERT_TRUE(backend.WaitForRequest("ClassRoom/CreateClassRoom", std::chrono::seconds(10)));
  ASSERT_TRUE(FramesUntilRepliesSettle());
  EXPECT_TRUE(towns->gameObject()->activeInHierarchy());
  EXPECT_TRUE(manager->gameObject()->activeInHierarchy());

  // Removes the recorded refusal, so that the second attempt can be checked as exactly one
  // request.
  backend.ClearScripts();
  backend.ClearRecorded();
  // The town is still toggled on from the first attempt, so pressing the button again is enough.
  // The typed name is kept too, since the page clears it only when it closes.
  ASSERT_TRUE(Engine::UIDriver::Click(towns->_selectButton->gameObject()));
  ASSERT_TRUE(FramesUntilReply([] { return RoadEducationTown::PlayMode() == RoadEducationTown::PlayModeType::Class; }));
  const auto sent = backend.Requests("ClassRoom/CreateClassRoom");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("className"), "3학년 2반");
  EXPECT_EQ(sent[0].Field("educationTownSeqNo"), std::to_string(town));
  EXPECT_EQ(sent[0].Field("classTypeCode"), "8001");
  EXPECT_FALSE(towns->gameObject()->activeInHierarchy());
  EXPECT_FALSE(manager->gameObject()->activeInHierarchy());
  const auto& joined = SessionManager::Instance()->EducationClassInfo();
  ASSERT_TRUE(joined.has_value());
  EXPECT_EQ(joined->className, "3학년 2반");
  // The nickname is optional; the same empty fallback is used here as where the class info is
  // filled.
  EXPECT_EQ(joined->teacherNickname, MiboNetworkManager::Instance().GetUserData().nickname().value_or(""));
  EXPECT_EQ(joined->educationTownSeqNo, town);

  // Opened again, the list shows and the new-class page starts hidden and empty.
  manager = UI::PlimoraUIManager::Instance().RequestGetUI<RERoomListManagerUI>(true);
  // CloseUI ran after the successful creation, hiding the page and clearing its text, which is why
  // nothing of the old name returns.
  EXPECT_FALSE(manager->_registRoom->gameObject()->activeSelf());
  EXPECT_TRUE(manager->_roomList->gameObject()->activeSelf());
  EXPECT_EQ(manager->_registRoom->_roomNameTextInput->InputField()->text(), "");
}

}  // namespace
}  // namespace Plimora::Testing
