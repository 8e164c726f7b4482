/*
 * Drives the Communication endpoints over real HTTP and checks the codes and lists that come back.
 * Code posts a plain form, SendWithFile a multipart one, and Listed flattens a list reply into one
 * string, so that a single comparison covers order, text and read state. All of them send the
 * fixture's token, which As switches, so the place of an As call decides who asks in the lines
 * after it. Sequence numbers such as 1 and 2 are written out, which relies on each test starting
 * with a freshly loaded profile.
 */
#include "apps/devbackend/CommunicationService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

// The default profile's users 1001 (the developer) and 1002.
class CommunicationServiceTest : public DefaultProfileTest {
 protected:
  // A reply object without a "code" gives 0, which the refusal checks (not 200) count as refused.
  int Code(const std::string& path, const httplib::Params& form) {
    return Post("Communication/" + path, form).value("code", 0);
  }
  // Fields go as parts without a file name or content type, the bytes as a file part named
  // glimmetFile. No reply at all gives 0.
  int SendWithFile(const std::string& path, httplib::Params fields, const std::string& bytes) {
    httplib::Client client("127.0.0.1", backend.Port());
    httplib::MultipartFormDataItems items;
    for (const auto& [key, value] : fields) items.push_back({key, value, "", ""});
    items.push_back({"glimmetFile", bytes, "glimmet.glimmet", "application/octet-stream"});
    auto res = client.Post("/Communication/" + path, {{"Authorization", "Bearer " + token}}, items);
    return res ? nlohmann::json::parse(res->body, nullptr, false).value("code", 0) : 0;
  }
  // The seq nos of a list as "seqNo:text:readState " (newest first).
  std::string Listed(const std::string& path, const char* member, const char* seqKey, const char* textKey,
                     const char* readKey, const std::string& asUser) {
    const nlohmann::json reply = Post("Communication/" + path, {{"userSeqNo", asUser}});
    if (reply.value("code", 0) != 200) return "refused";
    std::string out;
    // get<std::string>() throws on a JSON number, so this also holds the backend to sending
    // sequence numbers as texts.
    for (const auto& note : reply["result"][member])
      out += note[seqKey].get<std::string>() + ":" + note[textKey].get<std::string>() + ":" +
             note[readKey].get<std::string>() + " ";
    return out;
  }
  std::string Letters(const char* list, const std::string& asUser) {
    const bool received = std::string(list) == "received";
    return Listed(received ? "GetReceiveMessageList" : "GetSendMessageList", received ? "receiveMessage" : "sendMessage",
                  "messageSeqNo", "messageTextContent", "messageReadYN", asUser);
  }
  // The token stays in force until the next As or assignment; the returned copy can be ignored.
  std::string As(int user) { return token = backend.TEST_IssueToken(user); }
};

// User 1001 writes to 1002 and to itself, which makes letter 1 (to 1002) and letter 2 (to 1001).
// The later steps lean on those two numbers.
TEST_F(CommunicationServiceTest, ALetterToSeveralReachesEachReceiverAndIsReadAndDeletedOnOneSideOnly) {
  // Receivers as JSON texts or numbers; a repeat is one receiver.
  EXPECT_EQ(Code("CreateMessageV2", {{"userSeqNo", R"(["1002",1001,"1002"])"}, {"messageTextContent", "안녕"}}), 200);
  EXPECT_EQ(Letters("sent", "1001"), "2:안녕:N 1:안녕:N ");
  EXPECT_EQ(Letters("received", "1001"), "2:안녕:N ");
  As(1002);
  EXPECT_EQ(Letters("received", "1002"), "1:안녕:N ");
  EXPECT_EQ(Letters("received", "1001"), "refused") << "only one's own lists";
  const nlohmann::json detail = Post("Communication/GetMessageInfomation", {{"messageSeqNo", "1"}});
  EXPECT_EQ(detail["result"]["message"]["messageSendUserNickName"], "개발자");
  EXPECT_EQ(detail["result"]["message"]["messageReceiverUserNickName"], "개발자2");
  // Letter 2 went from 1001 to 1001, so 1002 is neither its sender nor its receiver.
  EXPECT_NE(Code("GetMessageInfomation", {{"messageSeqNo", "2"}}), 200) << "a letter between others";

  const httplib::Params letterOne = {
      {"messageSeqNo", "1"}, {"messageReceiveUserSeqNo", "1002"}, {"messageSendUserSeqNo", "1001"}};
  // Params is a multimap: the copy gains messageReadYN while letterOne stays without it for the
  // delete below.
  httplib::Params read = letterOne;
  read.emplace("messageReadYN", "Y");
  EXPECT_EQ(Code("UpdateMessageReadYN", read), 200);
  EXPECT_EQ(Letters("received", "1002"), "1:안녕:Y ");
  // Sent with 1002's token, so the receiver's side is the one that loses the letter.
  EXPECT_EQ(Code("DeleteMessage", letterOne), 200);
  EXPECT_EQ(Letters("received", "1002"), "");
  As(1001);
  // The sender's list shows Y for letter 1: the read mark is seen from both sides, the deletion
  // from one.
  EXPECT_EQ(Letters("sent", "1001"), "2:안녕:N 1:안녕:Y ") << "the sender keeps it";
  EXPECT_NE(Code("UpdateMessageReadYN", read), 200) << "only the receiver marks it read";
}

// Each case spoils one thing in a send. The check on the sent list afterwards shows that a refused
// letter leaves nothing behind, even for the receiver who is known.
TEST_F(CommunicationServiceTest, ASendNamingNoKnownReceiverOrABadEmojiIsRefused) {
  struct Case {
    const char* name;
    const char* path;
    httplib::Params form;
  };
  // In the first case 1002 exists and 9999 does not; the whole send is refused, not just the
  // unknown part.
  const Case cases[] = {
      {"an unknown user", "CreateMessageV2", {{"userSeqNo", R"(["1002","9999"])"}, {"messageTextContent", "x"}}},
      {"no array", "CreateMemoV2", {{"userSeqNo", "1002"}, {"memoTextContent", "x"}}},
      {"an empty array", "CreateWorkMemoV2", {{"userSeqNo", "[]"}, {"workMemoTextContent", "x"}}},
      {"no text", "CreateMemo", {{"userSeqNo", "1002"}}},
      {"an emoji send without its file", "CreateMemoGlimmetV2",
       {{"userSeqNo", "[1002]"}, {"memoTextContent", "x"}, {"glimmetFileTypeCode", "9401"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(Code(c.path, c.form), 200);
  }
  // Here the file part is present, but its bytes "png" do not pass for the type code given.
  EXPECT_NE(SendWithFile("CreateMessageGlimmetV2",
                         {{"userSeqNo", "[1002]"}, {"messageTextContent", "x"}, {"glimmetFileTypeCode", "9403"}}, "png"),
            200);
  EXPECT_EQ(Letters("sent", "1001"), "");
  // Comes last because it overwrites the developer's token.
  token = "not-a-token";
  EXPECT_NE(Code("CreateMessageV2", {{"userSeqNo", "[1002]"}, {"messageTextContent", "x"}}), 200);
}

TEST_F(CommunicationServiceTest, PostItsKeepTheirPlaceAndEmojiNotesTheirFile) {
  EXPECT_EQ(Code("CreateMemo", {{"userSeqNo", "1002"},
                                {"memoTextContent", "메모"},
                                {"memoLocationX", "1.5"},
                                {"memoLocationY", "0"},
                                {"memoLocationZ", "-2"}}),
            200);
  // An empty text passes here, with a file beside it and no type code.
  EXPECT_EQ(SendWithFile("CreateMemoGlimmet", {{"userSeqNo", "1002"}, {"memoTextContent", ""}}, R"({"a":1})"), 200);
  const nlohmann::json sent = Post("Communication/GetSendMemoList", {{"userSeqNo", "1001"}});
  ASSERT_EQ(sent["result"]["sendMemo"].size(), 2u);
  // Lists are newest first, so index 1 is the first memo, the one with a place and no file.
  EXPECT_EQ(sent["result"]["sendMemo"][1]["memoLocationX"], "1.5");
  EXPECT_EQ(sent["result"]["sendMemo"][1]["glimmetFilePath"], "");
  EXPECT_NE(sent["result"]["sendMemo"][0]["glimmetFilePath"], "");
  As(1002);
  // The emoji memo's empty text leaves nothing between the colons: "2::N".
  EXPECT_EQ(Listed("GetReceiveMemoList", "receiveMemo", "memoSeqNo", "memoTextContent", "memoReadYN", "1002"),
            "2::N 1:메모:N ");
  const nlohmann::json detail = Post("Communication/GetMemoInfomation", {{"memoSeqNo", "1"}});
  EXPECT_EQ(detail["result"]["memo"]["memoTextContent"], "메모");
}

// Three memos at two a page make two pages: the first holds the third and second memo, the last
// holds the first one.
TEST_F(CommunicationServiceTest, WorkMemosArePagedNewestFirst) {
  for (const char* text : {"하나", "둘", "셋"})
    ASSERT_EQ(Code("CreateWorkMemo", {{"userSeqNo", "1002"}, {"workMemoTextContent", text}}), 200);
  As(1002);
  // Gives the total page count, a colon and the texts in reply order, or "refused" for a code
  // other than 200.
  const auto page = [&](const char* pageNo, const char* perPage) {
    const nlohmann::json reply = Post("Communication/GetReceiveWorkMemoListByPage",
                                      {{"userSeqNo", "1002"}, {"pageNo", pageNo}, {"itemCountPage", perPage}});
    if (reply.value("code", 0) != 200) return std::string("refused");
    std::string out = std::to_string(reply["result"]["totalPageCount"].get<int>()) + ":";
    for (const auto& memo : reply["result"]["receiveMemo"]) out += " " + memo["workMemoTextContent"].get<std::string>();
    return out;
  };
  EXPECT_EQ(page("1", "2"), "2: 셋 둘");
  EXPECT_EQ(page("2", "2"), "2: 하나");
  // Page numbers start at 1.
  EXPECT_EQ(page("0", "2"), "refused");
  // The callback client deletes from the received side, the receiver being the signed-in user.
  EXPECT_EQ(Code("DeleteWorkMemo",
                 {{"workMemoSeqNo", "3"}, {"workMemoReceiveUserSeqNo", "1002"}, {"workMemoSendUserSeqNo", "1001"}}),
            200);
  // The read key ends in "Yn" here but in "YN" for letters and memos; JSON keys are
  // case-sensitive.
  EXPECT_EQ(Listed("GetReceiveWorkMemoList", "receiveMemo", "workMemoSeqNo", "workMemoTextContent", "workMemoReadYn",
                   "1002"),
            "2:둘:N 1:하나:N ");
}

}  // namespace
}  // namespace Plimora::Dev
