#include "plimora/campus/SecretTalkUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/SecretTalkCell.h"
#include "plimora/campus/SecretTalkComment.h"
#include "plimora/campus/SecretTalkReport.h"
#include "plimora/campus/ZurIduzSecretRoomTesting.h"

namespace Plimora {
namespace {

// Room 0 holds a thread of the signed-in user with three replies, the middle one the user's own
// (with markup in it) and the first marked good by the user; the talk panel is open on it.
class SecretTalkUITest : public Testing::SecretRoomTest {
 protected:
  void SetUp() override {
    SecretRoomTest::SetUp();
    EnterLobby();
    thread = RoomWithReplies(0, "익명 토론", {{kOther, "첫 글"}, {kMe, "<b>내 글</b>"}, {kOther, "셋째 글"}});
    room = Room(0);
    ASSERT_TRUE(Rebuilt(room));
    const int first = room->AllInfo().back().replySeqNo;
    ASSERT_TRUE(Await(Client().SetThreadReplyFeedback(kBoard, thread, first, "3801")));
    ASSERT_TRUE(Rebuilt(room));
    canvas = SecretRoomCanvas::Instance();
    talk = canvas->secretTalkUI.get();
    room->_board->OnStartInteraction();
    canvas->secretTalkBtn->onClick.Invoke();
    ASSERT_TRUE(talk->gameObject()->activeSelf());
  }
  std::vector<SecretTalkCell*> Shown() const {
    std::vector<SecretTalkCell*> cells;
    for (const Engine::Ref<SecretTalkCell>& cell : talk->CellPool())
      if (cell && cell->gameObject()->activeSelf()) cells.push_back(cell.get());
    return cells;
  }
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (SecretTalkCell* cell : Shown()) texts.push_back(cell->commentText->text());
    return texts;
  }
  // The panel redrawn after the room's next rebuild.
  bool Redrawn() {
    int changes = 0;
    const Engine::EventHandle counting = room->OnChangeReplyList.Add([&] { ++changes; });
    const bool done = TickUntil([&] { return changes > 0; });
    room->OnChangeReplyList.Remove(counting);
    return done;
  }
  std::optional<Dev::RecordedRequest> Sent(const char* path) {
    return backend.WaitForRequest(path, std::chrono::seconds(10));
  }

  int thread = -1;
  ZurIduzSecretRoom* room = nullptr;
  SecretRoomCanvas* canvas = nullptr;
  SecretTalkUI* talk = nullptr;
};

// Oldest first, anonymous, markup shown as written; the own reply offers edit and delete, the
// others report; the header's tag line is empty and the expiry ends in " 까지".
TEST_F(SecretTalkUITest, TheListShowsRepliesOldestFirstWithTheButtonsOfTheirWriter) {
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"첫 글", Engine::RichTextMarkup::Escape("<b>내 글</b>"), "셋째 글"}));
  const std::vector<SecretTalkCell*> cells = Shown();
  const bool own[] = {false, true, false};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i]->myCommentBtn->activeSelf(), own[i]) << i;
    EXPECT_EQ(cells[i]->reportBtn->activeSelf(), !own[i]) << i;
    EXPECT_EQ(cells[i]->ThreadSeqNo(), thread);
  }
  EXPECT_TRUE(cells[0]->thumbsUpImg->activeSelf());
  EXPECT_FALSE(cells[0]->thumbsDownImg->activeSelf());
  EXPECT_EQ(cells[0]->thumbsUpCount->text(), "1");
  EXPECT_EQ(talk->meetingTag->text(), "");
  EXPECT_EQ(talk->meetingTopic->text(), "익명 토론");
  EXPECT_EQ(talk->meetingTime->text(), "2027-01-09 18:00:00 까지");
  EXPECT_FALSE(talk->commentEmptyText->activeSelf());
}

// The button of the mark given takes it back, the other replaces it, and no mark gives its own;
// each ends with the list fetched again.
TEST_F(SecretTalkUITest, TheMarkSentFollowsTheUsersOwnMark) {
  struct Step {
    bool up;
    const char* sent;
    const char* markAfter;
  };
  const Step steps[] = {{true, "3803", ""}, {false, "3802", "3802"}, {true, "3801", "3801"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.sent);
    backend.ClearRecorded();
    SecretTalkCell* first = Shown().front();
    step.up ? first->OnClickThumbsUpBtn() : first->OnClickThumbsDownBtn();
    const std::optional<Dev::RecordedRequest> sent = Sent("Board/SetThreadReplyFeedback");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Field("feedbackCode"), step.sent);
    EXPECT_EQ(sent->IntField("replySeqNo"), first->ReplySeqNo());
    ASSERT_TRUE(Redrawn());
    EXPECT_EQ(Shown().front()->Info().myReplyFeedbackCode, step.markAfter);
  }
}

// An empty input sends nothing; a refused post gives the text back for the next try; an edit shows
// at once and stays once stored.
TEST_F(SecretTalkUITest, WritingAndEditingKeepWhatTheUserTyped) {
  SecretTalkComment* comment = canvas->secretTalkComment.get();
  talk->OnClickWriteComment();
  ASSERT_TRUE(comment->gameObject()->activeSelf());
  comment->OnClickEditConfirm();
  EXPECT_FALSE(comment->gameObject()->activeSelf());

  backend.Script("Board/CreateThreadReply", Dev::Reply::Envelope(500, "refused"));
  talk->OnClickWriteComment();
  comment->inputComment->SetText("다시 써요");
  comment->OnClickEditConfirm();
  ASSERT_TRUE(TickUntil([&] { return comment->comment == "다시 써요"; }));
  backend.ClearScripts();
  talk->OnClickWriteComment();
  EXPECT_EQ(comment->inputComment->text(), "다시 써요");
  comment->OnClickEditConfirm();
  ASSERT_TRUE(Redrawn());
  EXPECT_EQ(ShownTexts().back(), "다시 써요");
  EXPECT_TRUE(comment->comment.empty());

  SecretTalkCell* own = Shown()[1];
  own->OnClickEditBtn();
  EXPECT_EQ(comment->inputComment->text(), "<b>내 글</b>");
  comment->inputComment->SetText("고친 글");
  comment->OnClickEditConfirm();
  EXPECT_EQ(own->commentText->text(), "고친 글");
  EXPECT_EQ(comment->Cell(), nullptr);
  const std::optional<Dev::RecordedRequest> edited = Sent("Board/UpdateThreadReply");
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->Field("threadTitleName"), "고친 글");
  ASSERT_TRUE(Redrawn());
  EXPECT_EQ(Shown()[1]->commentText->text(), "고친 글");
}

// The own reply is deleted after the popup's confirm and its cell waits in the pool; another's is
// refused by the backend and stays; a report goes out for the reply whatever the reasons ticked.
TEST_F(SecretTalkUITest, DeletingAndReportingGoThroughTheRoom) {
  talk->OnCommentDelete(Shown()[1]);
  ASSERT_TRUE(canvas->deletePopup->activeSelf());
  talk->OnClickDeleteConfirm();
  EXPECT_FALSE(canvas->deletePopup->activeSelf());
  ASSERT_TRUE(Redrawn());
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"첫 글", "셋째 글"}));
  EXPECT_EQ(talk->CellPool().size(), 3u);

  backend.ClearRecorded();
  talk->OnCommentDelete(Shown()[0]);
  talk->OnClickDeleteConfirm();
  ASSERT_TRUE(Sent("Board/DeleteThreadReply"));
  ASSERT_TRUE(Redrawn());
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"첫 글", "셋째 글"}));

  SecretTalkCell* other = Shown()[1];
  other->OnClickReportBtn();
  SecretTalkReport* report = canvas->secretTalkReport.get();
  ASSERT_TRUE(report->gameObject()->activeSelf());
  report->tog[0]->SetIsOn(true);
  report->OnClickReport().Forget();
  EXPECT_TRUE(canvas->reportPopup->activeSelf());
  EXPECT_FALSE(report->tog[0]->isOn());
  const std::optional<Dev::RecordedRequest> reported = Sent("Board/SetReportThreadReply");
  ASSERT_TRUE(reported);
  EXPECT_EQ(reported->IntField("replySeqNo"), other->ReplySeqNo());
  EXPECT_EQ(reported->IntField("threadSeqNo"), thread);
  EXPECT_EQ(reported->Field("threadReportYn"), "Y");
}

// A room without replies shows only the empty text.
TEST_F(SecretTalkUITest, ARoomWithoutRepliesShowsOnlyTheEmptyText) {
  RoomWithReplies(1, "빈 방", {});
  ASSERT_TRUE(Rebuilt(Room(1)));
  canvas->Open_SecretTalkUI(Room(1));
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(talk->commentEmptyText->activeSelf());
}

}  // namespace
}  // namespace Plimora
