#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

const Json kEmptySecretRoom = {
    {"threadSeqNo", ""}, {"threadExpiryDatetime", ""}, {"threadTitleName", ""}, {"registrationDatetime", ""}};

std::vector<EndpointRow> SecretRoomAndVoteRows() {
  return {
      // Room 2's empty thread and room 3's missing record both give a fresh empty room.
      {"GetSecretRoomThreadList",
       "SecretRoom/GetSecretRoomThreadList",
       ErrorKind::Action,
       {{"boardSeqNo", 2},
        {"secretRoomThread1",
         {{"threadSeqNo", "57"}, {"threadTitleName", "주제"}, {"threadExpiryDatetime", "2026-12-31T18:00:00"}}},
        {"secretRoomThread2", {{"threadSeqNo", ""}, {"threadTitleName", "지난 주제"}}}},
       {},
       {},
       Json::array({{{"threadSeqNo", "57"}, {"threadTitleName", "주제"}}, kEmptySecretRoom, kEmptySecretRoom}),
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetSecretRoomThreadList(c.errors.Action())); }},
      {"SetSecretRoomThreadInfo",
       "SecretRoom/SetSecretRoomThread",
       ErrorKind::Action,
       Json(),
       {{"secretRoomBoardSeqNo", "2"},
        {"secretRoomThreadSeqNo1", ""},
        {"secretRoomThreadExpiryDatetime1", ""},
        {"secretRoomThreadSeqNo2", "57"},
        {"secretRoomThreadExpiryDatetime2", "2026-12-31 18:00"},
        {"secretRoomThreadSeqNo3", ""},
        {"secretRoomThreadExpiryDatetime3", ""}},
       {},
       Json(true),
       WithoutResult::True,
       [](RowContext c) {
         return Yielding(c.client.SetSecretRoomThreadInfo(1, 57, "2026-12-31 18:00", c.errors.Action()));
       }},
      {"GetVoteFeedback",
       "VoteContoller/GetVoteFeedback",
       ErrorKind::Action,
       {{"userSeqNo", 1001}, {"voteSeqNo", 1}, {"voteFeedbackList", {{"0", 3}, {"2", 5}}}},
       {{"voteSeqNo", "1"}},
       {},
       {{"voteSeqNo", 1}, {"voteFeedbackList", {{"0", 3}, {"2", 5}}}},
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetVoteFeedback(VoteType::Tivra, c.errors.Action())); }},
      {"SetVoteFeedback",
       "VoteContoller/SetVoteFeedback",
       ErrorKind::Action,
       {{"userSeqNo", 1001}, {"myVoteOptionSeqNo", 2}, {"voteSeqNo", 1}, {"voteFeedbackList", {{"2", 6}}}},
       {{"voteSeqNo", "1"}, {"voteOptionSeqNo", "2"}},
       {},
       {{"myVoteOptionSeqNo", 2}, {"voteFeedbackList", {{"2", 6}}}},
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.SetVoteFeedback(VoteType::Tivra, 2, c.errors.Action())); }},
  };
}

class SecretRoomOperationsTest : public EndpointTableTest {
 protected:
  std::vector<std::pair<std::string, std::string>> SentSlots(std::int32_t roomNo, std::int32_t threadSeqNo,
                                                             OptionalText expiry) {
    backend.ClearRecorded();
    backend.Script("SecretRoom/SetSecretRoomThread", Reply::Envelope(200, "ok"));
    EXPECT_TRUE(Await(Client().SetSecretRoomThreadInfo(roomNo, threadSeqNo, std::move(expiry))));
    const std::vector<Dev::RecordedRequest> sent = backend.Requests("SecretRoom/SetSecretRoomThread");
    return sent.size() == 1 ? sent[0].form : std::vector<std::pair<std::string, std::string>>{};
  }
};

TEST_F(SecretRoomOperationsTest, RoomsAndVotesSendTheirFieldsAndYieldTheirRecordsOrFailSoftly) {
  RunEverySituation(SecretRoomAndVoteRows());
}

TEST_F(SecretRoomOperationsTest, EmptyingARoomOrNamingNoRoomSendsEverySlotEmpty) {
  const std::vector<std::pair<std::string, std::string>> allEmpty = {
      {"secretRoomBoardSeqNo", "2"},           {"secretRoomThreadSeqNo1", ""},
      {"secretRoomThreadExpiryDatetime1", ""}, {"secretRoomThreadSeqNo2", ""},
      {"secretRoomThreadExpiryDatetime2", ""}, {"secretRoomThreadSeqNo3", ""},
      {"secretRoomThreadExpiryDatetime3", ""}};
  EXPECT_EQ(SentSlots(0, -1, ""), allEmpty);
  EXPECT_EQ(SentSlots(2, -1, ""), allEmpty);
  EXPECT_EQ(SentSlots(3, 57, "2026-12-31"), allEmpty);
  EXPECT_EQ(SentSlots(-1, 57, "2026-12-31"), allEmpty);
  // A null expiry leaves its field out.
  const std::vector<std::pair<std::string, std::string>> firstRoom = {
      {"secretRoomBoardSeqNo", "2"},  {"secretRoomThreadSeqNo1", "57"},
      {"secretRoomThreadSeqNo2", ""}, {"secretRoomThreadExpiryDatetime2", ""},
      {"secretRoomThreadSeqNo3", ""}, {"secretRoomThreadExpiryDatetime3", ""}};
  EXPECT_EQ(SentSlots(0, 57, std::nullopt), firstRoom);
}

// A room of the dev backend holds its thread until the thread is deleted.
TEST_F(SecretRoomOperationsTest, ARoomIsOpenedAndClosedOnTheDevBackend) {
  MiboNetworkManager& client = Client();
  const std::optional<Thread> thread = Await(client.CreateThread(BoardType::SercretRoomBoard, "주제"));
  ASSERT_TRUE(thread);
  ASSERT_TRUE(Await(client.SetSecretRoomThreadInfo(1, thread->threadSeqNo, "2026-12-31 18:00")));
  std::optional<std::vector<SecretRoomThread>> rooms = Await(client.GetSecretRoomThreadList());
  ASSERT_TRUE(rooms);
  ASSERT_EQ(rooms->size(), 3u);
  EXPECT_EQ((*rooms)[0].threadSeqNoInt(), -1);
  EXPECT_EQ((*rooms)[1].threadSeqNoInt(), thread->threadSeqNo);
  EXPECT_EQ((*rooms)[1].threadTitleName, "주제");
  EXPECT_EQ((*rooms)[1].threadExpiryDatetime, "2026-12-31 18:00");
  EXPECT_TRUE((*rooms)[1].registrationDate());
  EXPECT_EQ((*rooms)[2].threadSeqNoInt(), -1);

  ASSERT_TRUE(Await(client.DeleteThread(BoardType::SercretRoomBoard, thread->threadSeqNo)));
  ASSERT_TRUE(Await(client.SetSecretRoomThreadInfo(1, -1, "")));
  rooms = Await(client.GetSecretRoomThreadList());
  ASSERT_TRUE(rooms);
  for (const SecretRoomThread& room : *rooms) EXPECT_EQ(room.threadSeqNoInt(), -1);
  // A thread that is gone opens no room.
  EXPECT_FALSE(Await(client.SetSecretRoomThreadInfo(0, thread->threadSeqNo, "")));
}

// The default profile's vote 1 has options 0 to 3.
TEST_F(SecretRoomOperationsTest, AVoteIsReadAndCastOnTheDevBackend) {
  MiboNetworkManager& client = Client();
  std::optional<Vote> vote = Await(client.GetVoteFeedback(VoteType::Tivra));
  ASSERT_TRUE(vote);
  EXPECT_EQ(vote->voteType(), VoteType::Tivra);
  EXPECT_FALSE(vote->myVoteOptionSeqNo);
  const std::int32_t before = vote->voteFeedbackList["2"];
  vote = Await(client.SetVoteFeedback(VoteType::Tivra, 2));
  ASSERT_TRUE(vote);
  EXPECT_EQ(vote->myVoteOptionSeqNo, 2);
  EXPECT_EQ(vote->voteFeedbackList["2"], before + 1);
  EXPECT_EQ(vote->userSeqNo, User().userSeqNo());
  EXPECT_FALSE(Await(client.SetVoteFeedback(VoteType::Tivra, 9)));
  EXPECT_FALSE(Await(client.GetVoteFeedback(VoteType::NonType)));
}

TEST(SecretRoomRecordsTest, ARoomsThreadNumberIsMinusOneUnlessItReads) {
  const std::pair<OptionalText, std::int32_t> cases[] = {{"57", 57}, {"0", 0},   {"", -1},           {std::nullopt, -1},
                                                         {"-1", -1}, {"5x", -1}, {"99999999999", -1}};
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text.value_or("null"));
    SecretRoomThread room;
    room.threadSeqNo = text;
    EXPECT_EQ(room.threadSeqNoInt(), expected);
  }
  const SecretRoomThread fresh;
  EXPECT_EQ(fresh.threadTitleName, std::string());
  EXPECT_FALSE(fresh.threadExpiryDate());
}

TEST(VoteRecordsTest, OnlyAKnownVoteNumberNamesItsVoteAndNoChoiceDiffersFromOptionZero) {
  Vote vote;
  vote.voteSeqNo = 1;
  EXPECT_EQ(vote.voteType(), VoteType::Tivra);
  vote.voteSeqNo = 2;
  EXPECT_EQ(vote.voteType(), VoteType::NonType);
  const auto unvoted = Engine::Json::FromJson<Vote>(R"({"voteSeqNo":1,"myVoteOptionSeqNo":null})");
  ASSERT_TRUE(unvoted);
  EXPECT_FALSE(unvoted->myVoteOptionSeqNo);
  const auto votedZero = Engine::Json::FromJson<Vote>(R"({"voteSeqNo":1,"myVoteOptionSeqNo":0})");
  ASSERT_TRUE(votedZero);
  EXPECT_EQ(votedZero->myVoteOptionSeqNo, 0);
}

}  // namespace
}  // namespace Plimora::Network
