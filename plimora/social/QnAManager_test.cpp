/*
 * Runs the question form, its list and the detail view together against the dev backend. The
 * fixture signs in, makes the form from its template and offers helpers that either go through the
 * form, as Send and OpenList do, or post directly, as Ask does. Tests script a failing reply where
 * they need one, wait for the traffic to settle and then read the widgets' texts and active flags.
 */
#include "plimora/social/QnAManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"

namespace Plimora {
namespace {

// The question form made from its shipped template against the dev backend's question board (7);
// 1001 signs in, 1002 writes straight to the backend.
class QnAManagerTest : public Network::NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    // The base comes first, because the backend used next belongs to it.
    NetworkManagerSocialTest::SetUp();
    other = backend.TEST_IssueToken(1002);
    form = Engine::Instantiate(QnAManager::Template())->GetComponent<QnAManager>();
    engine.Frames(1);
  }
  // Skips the form, so a test can post as either user. A failed ASSERT here ends only this helper,
  // not the calling test.
  void Ask(const std::string& token, const std::string& title) {
    ASSERT_TRUE(PostAs(token, "Board/CreatePost", {{"boardSeqNo", "7"}, {"postTitleName", title},
                                                  {"postDetailContent", title + " 본문"}, {"postNotificationYn", "N"}}));
  }
  void Send(const std::string& title, const std::string& message) {
    form->_titleInput->SetText(title);
    form->_messageInput->SetText(message);
    auto sent = form->SendQnAMessage();
    // Waits for the whole send, so its popup and the fields' final texts are in place on return.
    Await(sent);
  }
  void OpenList() {
    form->OpenMyQnA();
    // OpenMyQnA does not hand back its load, so the helper waits until the network is quiet.
    ASSERT_TRUE(Quiet());
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (const auto& cell : form->_qnaList->ShownCells()) out.push_back(cell->_myQnAComment->text());
    return out;
  }

  std::string other;
  QnAManager* form = nullptr;
};

TEST_F(QnAManagerTest, AQuestionUnder500CharactersIsSentAndALongerOneOrAFailedOneKeepsItsText) {
  const std::string longest(499, 'a');
  // Exactly 500 is the shortest refused length, and 499 the longest accepted.
  Send("제목", std::string(500, 'a'));
  EXPECT_TRUE(form->_overLengthPopup->activeSelf());
  EXPECT_EQ(Sent("Board/CreatePost"), 0u);
  EXPECT_EQ(form->_messageInput->text(), std::string(500, 'a'));

  backend.Script("Board/CreatePost", Dev::Reply::Envelope(500, "down"));
  Send("제목", longest);
  ASSERT_EQ(PopupTexts(), (std::vector<std::string>{QnAManager::kFailedContent}));
  EXPECT_EQ(form->_titleInput->text(), "제목") << "kept for another try";
  EXPECT_EQ(form->_messageInput->text(), longest);
  // Closed so that the next popup check finds only the success message.
  OpenPopups()[0]->ClosePopup();
  backend.ClearScripts();
  engine.Frames(1);

  Send("제목", longest);
  ASSERT_EQ(PopupTexts(), (std::vector<std::string>{QnAManager::kSentContent}));
  const auto sent = backend.Requests("Board/CreatePost");
  // The scripted failure and the successful send; the 500-character text never became a request.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().Field("boardSeqNo"), "7");
  EXPECT_EQ(sent.back().Field("postDetailContent"), longest);
  EXPECT_EQ(sent.back().Field("postNotificationYn"), "N");
  EXPECT_EQ(form->_messageInput->text(), "");
  OpenPopups()[0]->ConfirmButton()->onClick.Invoke();
  ASSERT_TRUE(Quiet());
  EXPECT_TRUE(form->_qnaList->gameObject()->activeSelf()) << "the confirm opens the own questions";
  // Only the last send stored a post, so the list has one title.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"제목"}));
}

TEST_F(QnAManagerTest, TheListShowsOnlyTheOwnQuestionsThreeAColumnAndPagesThem) {
  const std::string me = Client().AccessToken();
  for (const char* title : {"하나", "둘", "셋"}) Ask(me, title);
  Ask(other, "남의 질문");
  // Markup in a title must not keep the post from being listed like the others.
  Ask(me, "<b>넷</b>");
  OpenList();
  QnAListUI& list = *form->_qnaList;
  ASSERT_EQ(list.ShownCells().size(), 4u) << "another's post is left out";
  // Four own questions at three a column: (4 + 3 - 1) / 3 = 2.
  EXPECT_EQ(list.MaxPage(), 2);
  EXPECT_EQ(list._pageNo->text(), "1/2");
  EXPECT_FALSE(list._leftBtn->interactable());
  EXPECT_TRUE(list._rightBtn->interactable());
  list.QnAListRightPage();
  EXPECT_EQ(list._pageNo->text(), "2/2");
  EXPECT_FALSE(list._rightBtn->interactable());
  // Page index 1 times the default width of -1448.
  EXPECT_EQ(list._cellParent->anchoredPosition().x, -1448.0f);
  // Already on the last page, so this second press must change nothing.
  list.QnAListRightPage();
  EXPECT_EQ(list.Page(), 1) << "no page past the last";
  for (const auto& cell : list.ShownCells()) {
    EXPECT_TRUE(cell->_isAnswerText->activeSelf()) << "no answers yet";
    EXPECT_EQ(cell->_myQnADate->text().find('T'), std::string::npos);
  }

  // The four cells from before must survive, since ListUpdate is not reached when the load throws.
  backend.Script("Board/GetPostListByPage", Dev::Reply::Envelope(500, "down"));
  OpenList();
  EXPECT_EQ(list.ShownCells().size(), 4u) << "a failed load leaves the list";
}

TEST_F(QnAManagerTest, AQuestionShowsItsFirstAnswerOrTheNoAnswerMarkerAndARefusedOneNothingNew) {
  const std::string me = Client().AccessToken();
  Ask(me, "답변 있음");
  Ask(me, "답변 없음");
  OpenList();
  ASSERT_EQ(form->_qnaList->ShownCells().size(), 2u);
  // The replies are added after the list was loaded; the detail view still finds them, because it
  // fetches the post again and uses that reply count.
  ASSERT_TRUE(PostAs(other, "Board/CreatePostReply", {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"replyDetailContent", "첫 답변"}}));
  ASSERT_TRUE(PostAs(other, "Board/CreatePostReply", {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"replyDetailContent", "둘째 답변"}}));
  QnADetailUI& detail = *form->_qnaList->_qnaDetail;

  // Found by its title, so the check does not depend on the order in which the board returns
  // posts.
  for (const auto& cell : form->_qnaList->ShownCells())
    if (cell->_myQnAComment->text() == "답변 없음") cell->OnCellClick();
  ASSERT_TRUE(Quiet());
  EXPECT_TRUE(detail.gameObject()->activeSelf());
  EXPECT_EQ(detail._myQnATitle->text(), "답변 없음");
  EXPECT_TRUE(detail._isAnswerText->activeSelf());
  EXPECT_FALSE(detail._answerObj->activeSelf());
  EXPECT_EQ(Sent("Board/GetPostReplyListByPage"), 0u) << "no reply is asked for a question without one";

  QnADetailUI& answered = detail;
  // Post 1 is the first one asked, the one with two replies; only the earlier reply may appear.
  form->_qnaList->OnDetailCell("1");
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(answered._myQnATitle->text(), "답변 있음");
  EXPECT_FALSE(answered._isAnswerText->activeSelf());
  EXPECT_TRUE(answered._answerObj->activeSelf());
  EXPECT_EQ(answered._answerComment->text(), "첫 답변");
  EXPECT_EQ(answered._answerDate->text().find('T'), std::string::npos);

  // Hidden first, so that a panel still inactive afterwards proves the refused load did not open
  // it.
  answered.gameObject()->SetActive(false);
  backend.Script("Board/GetPostDetail", Dev::Reply::Envelope(403, "not yours"));
  form->_qnaList->OnDetailCell("2");
  ASSERT_TRUE(Quiet());
  EXPECT_FALSE(answered.gameObject()->activeSelf()) << "a refused question shows nothing new";
  // The title is still that of question 1, although question 2 was asked for.
  EXPECT_EQ(answered._myQnATitle->text(), "답변 있음");
}

}  // namespace
}  // namespace Plimora
