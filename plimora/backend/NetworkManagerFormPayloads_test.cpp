// What the payload endpoints put on the wire beyond plain text: the custom emoji's JSON file and the
// encrypted use count, and how the campus records read a reply (keys matched exactly).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "plimora/backend/HeardCalls.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/campus/OrganizationManager.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;
using Plimora::Dev::NameValues;

// Sets four parts of the record and leaves musicID and emotionPath alone, so that the key check
// below also covers fields without a value.
GlimmetData Emoji() {
  GlimmetData data;
  data.memoData.emplace().info.memoTextContent = "hello";
  data.avatarInfo.emplace().hair = 12;
  data.backGroundID = "Sky";
  // The animation has an ID but no items, which must still be absent after the file has been read
  // back.
  data.animationData = GlimmetAnimationData{"Happy_03", std::nullopt};
  return data;
}

class NetworkManagerFormPayloadsTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    SignInAndSettle();
    // Joined after the sign-in, because the campus requests take the organisation number from the
    // client's state and not from their arguments.
    JoinOrganization("9");
  }
};

// The receivers read the file back as the record: one compact object, keys in field order.
TEST_F(NetworkManagerFormPayloadsTest, TheEmojiTravelsAsItsJsonRecord) {
  backend.Script("Communication/CreateMemoGlimmet", Reply::Envelope(200, "ok"));
  HeardCalls heard;
  // The memo text "hi" differs from the emoji's own "hello", so the two cannot be mistaken for
  // each other. The three empty texts are the location.
  Client().CreateGlimmetMemo("31", "hi", "", "", "", Emoji(), heard.Bare(), heard.Failed());
  ASSERT_TRUE(TickUntil([&] { return heard.Any(); }));
  auto sent = backend.LastRequest("Communication/CreateMemoGlimmet");
  ASSERT_TRUE(sent);
  const Plimora::Dev::FilePart* file = sent->File("glimmetFile");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->contentType, "application/octet-stream");
  Engine::Result<Json> tree = Engine::Json::Parse(file->bytes);
  ASSERT_TRUE(tree);
  // Collected in the order in which the file lists them and compared as a list, so a moved,
  // missing or additional field fails the test.
  std::vector<std::string> keys;
  for (const auto& [key, value] : tree->items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"memoData", "avatarInfo", "backGroundID", "musicID", "emotionPath",
                                            "animationData"}));
  // A line break would mean indented output instead of one compact object.
  EXPECT_EQ(file->bytes.find('\n'), std::string::npos);
  // The second reading goes through the typed reader, as a receiver would do it, and shows that
  // the values survive the trip as well as the keys.
  Engine::Result<GlimmetData> back = Engine::Json::FromJson<GlimmetData>(file->bytes);
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->memoData && back->avatarInfo && back->animationData);
  EXPECT_EQ(back->memoData->info.memoTextContent, "hello");
  EXPECT_EQ(back->avatarInfo->hair, 12);
  EXPECT_EQ(back->backGroundID, "Sky");
  EXPECT_EQ(back->animationData->animationID, "Happy_03");
  EXPECT_FALSE(back->animationData->items);
}

TEST_F(NetworkManagerFormPayloadsTest, UseInventoryItemSendsTheUseCountEncrypted) {
  // One count with a single digit and one with two; each must come back as exactly its decimal
  // text.
  for (std::int32_t useCount : {1, 25}) {
    SCOPED_TRACE(useCount);
    backend.ClearRecorded();
    backend.Script("Inventory/UseInventoryItem", Reply::Envelope(200, "ok", {{"itemCount", "abc="}}));
    HeardCalls heard;
    Client().UseInventoryItem("5101", "5201", 8, useCount, heard.Value(), heard.Failed());
    ASSERT_TRUE(TickUntil([&] { return heard.Any(); }));
    ASSERT_EQ(heard.values.size(), 1u);
    // The count in the reply is handed to the caller as it came: the client neither decrypts nor
    // converts it.
    EXPECT_EQ(heard.values[0], (Json{{"itemCount", "abc="}}));
    auto sent = backend.LastRequest("Inventory/UseInventoryItem");
    ASSERT_TRUE(sent);
    // Must hold before the lines below, which take the first four fields as a range and then read
    // the fifth by index.
    ASSERT_EQ(sent->form.size(), 5u);
    const NameValues plain(sent->form.begin(), sent->form.begin() + 4);
    EXPECT_EQ(plain, (NameValues{{"userSeqNo", Client().UserSeqNo()},
                                 {"itemGroupCode", "5101"},
                                 {"itemTypeCode", "5201"},
                                 {"itemSeqNo", "8"}}));
    EXPECT_EQ(sent->form[4].first, "useCount");
    const std::string& sentCount = sent->form[4].second;
    // The count must not travel in clear. This alone would accept any other text, so the
    // decryption below has to give the number back.
    EXPECT_NE(sentCount, std::to_string(useCount));
    // Uses the default key, so the test also fixes which key the client encrypts with: 25 must
    // come back as "25".
    Engine::Result<std::string> clear = StringUtility::AesDecrypt(sentCount, StringUtility::DEFAULT_AES_KEY());
    ASSERT_TRUE(clear);
    EXPECT_EQ(*clear, std::to_string(useCount));
  }
}

// The typed reads match keys exactly: a key in another case leaves its field empty.
TEST_F(NetworkManagerFormPayloadsTest, TheCampusRecordsMatchKeysExactly) {
  // The count's key begins with a capital and the year's does not. The year arrives and the count
  // stays empty, which shows that the reply was read and that case alone made the difference. The
  // list repeats this one level down.
  backend.Script("MeetingRoom/GetMyMeetingRoomReservation",
                 Reply::Envelope(200, "ok",
                                 {{"MeetingCount", "3"},
                                  {"meetingYear", "2026"},
                                  {"meetingRoomReservationList", Json::array({{{"MeetingSeqNo", "7"}}})}}));
  std::vector<GetMyMeetingReservationResult> got;
  Client().GetMyMeetingRoomReservation("2026", "12", [&](const GetMyMeetingReservationResult& r) { got.push_back(r); },
                                       {});
  ASSERT_TRUE(TickUntil([&] { return !got.empty(); }));
  EXPECT_EQ(got[0].meetingCount, "");
  EXPECT_EQ(got[0].meetingYear, "2026");
  ASSERT_EQ(got[0].meetingRoomReservationList.size(), 1u);
  EXPECT_EQ(got[0].meetingRoomReservationList[0].meetingSeqNo, "");

  // Here the outer key is in the wrong case and the inner one is right. The whole nested record is
  // skipped, so the code 3502 does not arrive.
  const Json seat = {{"WorkStatusInformation", {{"userWorkStatusCode", "3502"}}}};
  backend.Script("Organization/GetOfficeSeatEmployeeList",
                 Reply::Envelope(200, "ok", {{"officeSeatEmployeeList", Json::array({seat})}}));
  std::vector<GetOfficeSeatEmployeeListResult> seats;
  Client().GetOfficeSeatEmployeeList("2", "5", [&](const GetOfficeSeatEmployeeListResult& r) { seats.push_back(r); },
                                     {});
  ASSERT_TRUE(TickUntil([&] { return !seats.empty(); }));
  // The seat itself is still delivered: an unmatched key leaves a default value behind and does
  // not fail the reply.
  ASSERT_EQ(seats[0].officeSeatEmployeeList.size(), 1u);
  EXPECT_EQ(seats[0].officeSeatEmployeeList[0].workStatusInformation.userWorkStatusCode, "");
}

}  // namespace
}  // namespace Plimora::Network
