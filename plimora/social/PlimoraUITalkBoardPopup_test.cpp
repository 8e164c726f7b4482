/*
 * Drives the shipped talk boards against the dev backend and compares what the user would see, the
 * cells and the common popups, with the requests the backend recorded. Each test opens a board
 * through the popup manager, waits for a load, then works its controls or calls its methods, and
 * looks only once the task is done or the client is quiet. Scripted answers stand in for the
 * backend's own, so a test clears them before it expects a recovery. The cells and the thread
 * number live on the board, which is why several tests load the same board repeatedly.
 */
#include "plimora/social/PlimoraUITalkBoardPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TextUnits.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/core/StringDefine.h"
#include "plimora/social/PairquestBoardUI.h"
#include "plimora/social/TalkBoardBlueprints.h"
#include "plimora/social/TivraBoardUI.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;

// The boards as they ship, over the default profile's threads: the drama's thread 80 with replies 801
// and 802 (the developer's), the show's thread 90 with reply 901.
class PlimoraUITalkBoardPopupTest : public Network::NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    TalkBoardBlueprints::Register();
    NetworkManagerSocialTest::SetUp();
  }
  void TearDown() override {
    // Asked before the base is torn down, while the backend and engine that the remaining work
    // needs are still there.
    EXPECT_TRUE(Quiet());
    NetworkManagerSocialTest::TearDown();
  }

  // The cast gives null both for a missing popup and for one of another type. The expectation only
  // records that, so each caller asserts the pointer before using it.
  PlimoraUITalkBoardPopup* Open(const char* name) {
    auto* board = dynamic_cast<PlimoraUITalkBoardPopup*>(UI::PlimoraUIManager::Instance().RequestGetPopup(name));
    EXPECT_NE(board, nullptr) << name;
    return board;
  }
  // Comes back when the load has ended, whether or not it worked: the task carries no result, so a
  // failure is seen in the popups and the cells.
  void Load(PlimoraUITalkBoardPopup* board) {
    auto load = board->UpdateTalkList();
    Await(load);
  }
  // Each cell as "text up/down".
  static std::vector<std::string> Cells(const PlimoraUITalkBoardPopup* board) {
    // Read from the drawn texts and not from talkData, so a cell whose data changed without a
    // redraw still shows here with its old words.
    std::vector<std::string> out;
    for (const auto& cell : board->TalkInfoList())
      out.push_back(cell->talkText->text() + " " + cell->upText->text() + "/" + cell->downText->text());
    return out;
  }
  // Tests that loop over cases reuse one fixture, so a board must have finished closing before the
  // next case opens its own; the frames give it that time.
  void CloseAll() {
    UI::PlimoraUIManager::Instance().CloseAllActivePopups();
    engine.Frames(20);
  }
  // A page of the drama's thread as the backend sends it, newest first.
  static Dev::Reply PageOf(const std::vector<std::pair<int, const char*>>& replies) {
    // The down count is left out of each reply and is drawn as 0, so a cell made from such a page
    // reads "셋째 1/0".
    Json list = Json::array();
    for (const auto& [seqNo, text] : replies)
      list.push_back({{"replySeqNo", seqNo}, {"replyDetailContent", text}, {"feedbackGoodCount", 1}});
    return Dev::Reply::Envelope(200, "ok", {{"boardSeqNo", 8}, {"pageNo", 1}, {"threadReplyList", list}});
  }

  const std::string failed{StringDefine::COMMONPOPUP_TALK_FAILUPDATE};
};

TEST_F(PlimoraUITalkBoardPopupTest, EachBoardShowsItsQuestionAndItsThreadsRepliesOldestFirst) {
  struct Case {
    const char* popup;
    const char* title;
    std::string_view question;
    const char* board;
    const char* thread;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {TivraBoardUI::kPopupName,
       "드라마톡",
       StringDefine::TIVRA_TALK_CONTENT,
       "8",
       "80",
       {"썸인지 아닌지 헷갈려요 5/0", "연락을 먼저 해도 될까요? 9/1"}},
      {PairquestBoardUI::kPopupName, "탠덤톡", StringDefine::PAIRQUEST_TALK_CONTENT, "9", "90", {"함께 웃는 것 3/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    // Cleared for each case so that the one page request expected below is this board's own and
    // not the earlier board's.
    backend.ClearRecorded();
    PlimoraUITalkBoardPopup* board = Open(c.popup);
    ASSERT_NE(board, nullptr);
    Load(board);
    EXPECT_EQ(board->titleText->text(), c.title);
    EXPECT_EQ(board->content->text(), c.question);
    EXPECT_EQ(Cells(board), c.cells);
    EXPECT_EQ(board->ThreadSeqNo(), std::stoi(c.thread));
    // The page size is written out as 100, the value of thread_Count, so a change to how much is
    // loaded has to be made here too.
    ExpectOneForm("Board/GetThreadReplyListByPage",
                  {{"boardSeqNo", c.board}, {"threadSeqNo", c.thread}, {"pageNo", "1"}, {"itemCountPage", "100"}});
    EXPECT_TRUE(PopupTexts().empty());
    CloseAll();
  }
}

TEST_F(PlimoraUITalkBoardPopupTest, ReloadsAddOnlyTheNewRepliesAfterTheCellsAlreadyThere) {
  PlimoraUITalkBoardPopup* board = Open(TivraBoardUI::kPopupName);
  ASSERT_NE(board, nullptr);
  Load(board);
  ASSERT_EQ(Cells(board).size(), 2u);

  // Two loads under way at once still add each reply once.
  auto first = board->UpdateTalkList();
  auto second = board->UpdateTalkList();
  Await(first);
  Await(second);
  EXPECT_EQ(Cells(board).size(), 2u);

  // The two known replies come back with empty texts, so a reload that redrew or rebuilt their
  // cells would lose the words. 803 and 804 are new and arrive as 804, 803; they must be appended
  // the other way round.
  backend.Script("Board/GetThreadReplyListByPage", PageOf({{804, "넷째"}, {803, "셋째"}, {802, ""}, {801, ""}}));
  Load(board);
  EXPECT_EQ(Cells(board), (std::vector<std::string>{"썸인지 아닌지 헷갈려요 5/0", "연락을 먼저 해도 될까요? 9/1",
                                                    "셋째 1/0", "넷째 1/0"}))
      << "the cells shown keep what they showed";
  // The loads above may have asked for the room. From here on the thread number the board keeps
  // must spare it that request.
  backend.ClearRecorded();
  Load(board);
  EXPECT_TRUE(backend.Requests("ExhibitionRoom/GetExhibitionRoom").empty()) << "the thread is looked up once";
}

TEST_F(PlimoraUITalkBoardPopupTest, AnEmptyThreadShowsNoCellAndNoError) {
  // A list without entries is a valid answer, unlike the envelope without a result in the next
  // test, which counts as a failed load.
  backend.Script("Board/GetThreadReplyListByPage", PageOf({}));
  PlimoraUITalkBoardPopup* board = Open(TivraBoardUI::kPopupName);
  ASSERT_NE(board, nullptr);
  Load(board);
  EXPECT_TRUE(Cells(board).empty());
  EXPECT_TRUE(PopupTexts().empty());
}

TEST_F(PlimoraUITalkBoardPopupTest, AFailedLoadSaysSoAndKeepsTheCellsAsTheyWere) {
  struct Case {
    const char* name;
    const char* path;
    Dev::Reply reply;
  };
  // Four cases break the page request and two the room lookup, which supplies the thread number
  // that the page request needs.
  const Case cases[] = {
      {"the page is refused", "Board/GetThreadReplyListByPage", Dev::Reply::HttpError(500, 500, "down")},
      {"the page is no JSON", "Board/GetThreadReplyListByPage", Dev::Reply::NotJson()},
      {"the page holds no result", "Board/GetThreadReplyListByPage", Dev::Reply::Envelope(200, "ok")},
      {"the page's list is no list", "Board/GetThreadReplyListByPage",
       Dev::Reply::Envelope(200, "ok", {{"threadReplyList", "none"}})},
      // Thread 0, which the backend does not have.
      {"the room names no thread of the board", "ExhibitionRoom/GetExhibitionRoom",
       Dev::Reply::Envelope(200, "ok", {{"exhibitionRoomSeqNo", 3}, {"exhibitionRoomBoardList", Json::array()}})},
      {"the room is unreadable", "ExhibitionRoom/GetExhibitionRoom", Dev::Reply::Envelope(200, "ok")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.Script(c.path, c.reply);
    PlimoraUITalkBoardPopup* board = Open(TivraBoardUI::kPopupName);
    ASSERT_NE(board, nullptr);
    Load(board);
    EXPECT_TRUE(Cells(board).empty());
    EXPECT_EQ(PopupTexts(), std::vector<std::string>{failed});

    // A failed first load must leave nothing behind that blocks the next one. In the room cases
    // this means that the thread is looked up again and becomes 80.
    backend.ClearScripts();
    Load(board);
    EXPECT_EQ(Cells(board).size(), 2u) << "a later load reads the thread";
    EXPECT_EQ(board->ThreadSeqNo(), 80);
    backend.Script(c.path, c.reply);
    // Only the page cases are repeated on the filled board. The thread is known by now, so a
    // broken room answer would not be fetched and the load would succeed.
    if (std::string(c.path) == "Board/GetThreadReplyListByPage") {
      Load(board);
      EXPECT_EQ(Cells(board).size(), 2u) << "a failed reload keeps the cells";
      // The first failure's popup was not closed in between, so it is counted beside the second
      // one.
      EXPECT_EQ(PopupTexts(), (std::vector<std::string>{failed, failed}));
    }
    backend.ClearScripts();
    CloseAll();
  }
}

TEST_F(PlimoraUITalkBoardPopupTest, APostAddsOnlyItsCellAndAFailedOneKeepsTheTextWithTheButtonOff) {
  PlimoraUITalkBoardPopup* board = Open(TivraBoardUI::kPopupName);
  ASSERT_NE(board, nullptr);
  Load(board);
  ASSERT_EQ(board->TalkInfoList().size(), 2u);
  EXPECT_FALSE(board->sendButton->interactable()) << "nothing typed";
  board->talkInputField->SetText("새 댓글");
  EXPECT_TRUE(board->sendButton->interactable());

  // The refusal is a code inside a readable envelope here, where the load test also uses an HTTP
  // error.
  backend.Script("Board/CreateThreadReply", Dev::Reply::Envelope(500, "down"));
  auto failed = board->SendButtonClick();
  Await(failed);
  EXPECT_EQ(PopupTexts(), (std::vector<std::string>{std::string(StringDefine::COMMONPOPUP_TALK_FAILCREATE)}));
  EXPECT_EQ(board->talkInputField->text(), "새 댓글");
  EXPECT_FALSE(board->sendButton->interactable()) << "until the text changes";
  EXPECT_EQ(board->TalkInfoList().size(), 2u);
  OpenPopups()[0]->ClosePopup();
  backend.ClearScripts();
  // The added "!" is the change that turns the button on again; it also tells the accepted text
  // from the refused one.
  board->talkInputField->SetText("새 댓글!");
  EXPECT_TRUE(board->sendButton->interactable());

  auto posted = board->SendButtonClick();
  Await(posted);
  ASSERT_EQ(board->TalkInfoList().size(), 3u);
  EXPECT_EQ(board->TalkInfoList().back()->talkText->text(), "새 댓글!");
  EXPECT_EQ(board->talkInputField->text(), "");
  EXPECT_EQ(backend.LastRequest("Board/CreateThreadReply")->Field("threadSeqNo"), "80");
}

TEST_F(PlimoraUITalkBoardPopupTest, AMarkLocksItsToggleKeepsTheOtherOpenAndRedrawsTheCountsFromTheThread) {
  PlimoraUITalkBoardPopup* board = Open(TivraBoardUI::kPopupName);
  ASSERT_NE(board, nullptr);
  Load(board);
  TalkInfo* cell = board->TalkInfoList()[0].get();
  ASSERT_EQ(cell->talkData.replySeqNo, 801);
  EXPECT_TRUE(cell->upToggle->interactable());
  EXPECT_TRUE(cell->downToggle->interactable());

  struct Step {
    Engine::Toggle* toggle;
    const char* code;
    const char* counts;
    bool liked;
  };
  // The steps build on each other, as one user has one mark in force per reply. Reply 801 starts
  // at 5/0, the up mark makes it 6/0, and the down mark then replaces the up mark, giving 5/1 and
  // not 6/1.
  for (const Step step : {Step{cell->upToggle.get(), "3801", "6/0", true}, Step{cell->downToggle.get(), "3802", "5/1", false}}) {
    SCOPED_TRACE(step.code);
    step.toggle->SetIsOn(true);
    // Sending the mark and redrawing the cell from the thread follow one another, so the counts
    // are settled only when both are done.
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(backend.LastRequest("Board/SetThreadReplyFeedback")->Field("feedbackCode"), step.code);
    EXPECT_EQ(cell->upText->text() + "/" + cell->downText->text(), step.counts);
    EXPECT_EQ(cell->upToggle->isOn(), step.liked);
    EXPECT_EQ(cell->upToggle->interactable(), !step.liked) << "the mark in force is locked";
    EXPECT_EQ(cell->downToggle->interactable(), step.liked);
  }
  // The second step also switches the up toggle off. A total of two shows that this change sends
  // no mark of its own.
  EXPECT_EQ(Sent("Board/SetThreadReplyFeedback"), 2u);
}

TEST_F(PlimoraUITalkBoardPopupTest, ALongReplyShowsItsFirst35CharactersAndKeepsTheWholeText) {
  std::string whole;
  // Nine syllables and a digit are ten UTF-16 units a round and 40 in all, so the limit of 35
  // falls after "마" in the fourth round. In UTF-8 the same text has 112 bytes, so a cut counted in
  // bytes would show.
  for (int i = 0; i < 4; ++i) whole += "가나다라마바사아자" + std::to_string(i);
  ASSERT_EQ(Engine::TextUnits::Utf16Length(whole), 40);
  backend.Script("Board/GetThreadReplyListByPage", PageOf({{805, whole.c_str()}}));
  PlimoraUITalkBoardPopup* board = Open(TivraBoardUI::kPopupName);
  ASSERT_NE(board, nullptr);
  Load(board);
  ASSERT_EQ(board->TalkInfoList().size(), 1u);
  EXPECT_EQ(board->TalkInfoList()[0]->talkText->text(), Engine::TextUnits::TruncateUtf16(whole, 35));
  // The cut is for display only: an edit starts from the whole text, and a shortened copy here
  // would lose the reply's end when it is sent back.
  EXPECT_EQ(board->TalkInfoList()[0]->talkData.replyDetailContent, whole);
}

TEST_F(PlimoraUITalkBoardPopupTest, OwnRepliesAreEditedAndDeletedAfterAYesOthersReportedAndFailuresKeepTheCell) {
  PlimoraUITalkBoardPopup* board = Open(TivraBoardUI::kPopupName);
  ASSERT_NE(board, nullptr);
  Load(board);
  ASSERT_EQ(board->TalkInfoList().size(), 2u);
  TalkInfo* others = board->TalkInfoList()[0].get();
  // The accepted delete further down removes this cell, so the pointer must not be used after it;
  // the last part works with the other cell alone.
  TalkInfo* mine = board->TalkInfoList()[1].get();
  ASSERT_EQ(mine->talkData.replySeqNo, 802);
  EXPECT_FALSE(mine->fireToggle->gameObject()->activeSelf()) << "one's own reply is not reported";
  EXPECT_TRUE(mine->editToggle->interactable());
  EXPECT_TRUE(others->fireToggle->gameObject()->activeSelf());
  EXPECT_FALSE(others->editToggle->interactable());
  EXPECT_FALSE(others->deleteToggle->interactable());

  mine->editToggle->SetIsOn(true);
  EXPECT_TRUE(board->IsEditting());
  EXPECT_EQ(board->talkInputField->text(), "연락을 먼저 해도 될까요?");
  board->talkInputField->SetText("먼저 연락했어요");
  // The same call as for a new post. The editing state set by the toggle is what makes it update
  // reply 802.
  auto edited = board->SendButtonClick();
  Await(edited);
  ASSERT_TRUE(Quiet());
  EXPECT_FALSE(board->IsEditting());
  EXPECT_EQ(mine->talkText->text(), "먼저 연락했어요");
  EXPECT_EQ(board->TalkInfoList().size(), 2u) << "an edit adds no cell";

  // Insists on exactly one open popup, so each question or failure must be answered before the
  // next step. A failed assertion in here leaves only the lambda, and the test body goes on.
  const auto answer = [&](bool confirm) {
    ASSERT_EQ(OpenPopups().size(), 1u);
    auto* popup = OpenPopups()[0];
    (confirm ? popup->confirmButton : popup->cancelButton)->onClick.Invoke();
    ASSERT_TRUE(Quiet());
  };
  board->DeleteButtonClick(mine);
  EXPECT_EQ(PopupTexts(), (std::vector<std::string>{std::string(StringDefine::COMMONPOPUP_TALK_REQUESTDELETECONFIRM)}));
  answer(false);
  EXPECT_EQ(Sent("Board/DeleteThreadReply"), 0u);
  backend.Script("Board/DeleteThreadReply", Dev::Reply::Envelope(500, "down"));
  board->DeleteButtonClick(mine);
  answer(true);
  EXPECT_EQ(PopupTexts().back(), StringDefine::COMMONPOPUP_TALK_FAILDELETEREPLY);
  EXPECT_EQ(board->TalkInfoList().size(), 2u);
  answer(true);  // the failure's popup
  backend.ClearScripts();
  board->DeleteButtonClick(mine);
  answer(true);
  ASSERT_EQ(board->TalkInfoList().size(), 1u);
  EXPECT_EQ(board->TalkInfoList()[0].get(), others);

  others->fireToggle->SetIsOn(true);
  // Locked as soon as it is switched on, before the question is answered, so a second press cannot
  // ask again meanwhile.
  EXPECT_FALSE(others->fireToggle->interactable());
  // The question is the only popup, which also shows that the accepted delete left none open.
  EXPECT_EQ(PopupTexts(), (std::vector<std::string>{std::string(StringDefine::COMMONPOPUP_TALK_REQUEST_REPORTREPLY)}));
  answer(true);
  EXPECT_EQ(PopupTexts().back(), StringDefine::COMMONPOPUP_TALK_SUCCESS_REPORTREPLY);
  EXPECT_EQ(backend.LastRequest("Board/SetReportThreadReply")->Field("threadReportYn"), "Y");
}

}  // namespace
}  // namespace Plimora
