#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

const Json kReplies = {{"boardSeqNo", 8},
                       {"threadSeqNo", 80},
                       {"totalPageCount", 1},
                       {"pageNo", 1},
                       {"threadReplyList",
                        Json::array({{{"replySeqNo", 5},
                                      {"replyDetailContent", "첫 댓글"},
                                      {"myReplyYn", "Y"},
                                      {"registrationUserSeqNo", 1001},
                                      {"myReplyFeedbackCode", "3801"},
                                      {"registrationUserNickname", "devuser"},
                                      {"feedbackGoodCount", 9},
                                      {"feedbackBadCount", 1}},
                                     {{"replySeqNo", 4}, {"replyDetailContent", "other"}, {"myReplyYn", "N"}}})}};

class BoardOperationsTest : public EndpointTableTest {};

TEST_F(BoardOperationsTest, TheThreadsRepliesAreAskedByBoardNumberAndKeepTheirReactionsOrFailSoftly) {
  const std::vector<EndpointRow> rows = {
      {"GetThreadReplyListByPage",
       "Board/GetThreadReplyListByPage",
       ErrorKind::Action,
       kReplies,
       {{"boardSeqNo", "9"}, {"threadSeqNo", "80"}, {"pageNo", "1"}, {"itemCountPage", "100"}},
       {},
       {{"boardSeqNo", 8},
        {"threadReplyList",
         Json::array({{{"replySeqNo", 5},
                       {"myReplyYn", "Y"},
                       {"myReplyFeedbackCode", "3801"},
                       {"feedbackGoodCount", 9},
                       {"feedbackBadCount", 1}},
                      {{"replySeqNo", 4}, {"feedbackGoodCount", 0}}})}},
       WithoutResult::Nothing,
       [](RowContext c) {
         return Yielding(c.client.GetThreadReplyListByPage(BoardType::Pairquest, 80, 1, 100, c.errors.Action()));
       }},
  };
  RunEverySituation(rows);
}

}  // namespace
}  // namespace Plimora::Network
