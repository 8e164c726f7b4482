/*
 * Round-trips a message through Encode and Decode and checks that damaged payloads are refused.
 * SampleResult supplies a record with a nested record, a list and a map for both the round trip
 * and the truncation test. Payloads start at byte 5 of a frame, after the four length bytes and
 * the type tag.
 */
#include "engine/realtime/MessageCodec.h"

#include <gtest/gtest.h>

#include "engine/realtime/Messages.h"

namespace Engine::Realtime {
namespace {

StartResultMsg SampleResult() {
  StartResultMsg m;
  m.ok = true;
  m.localPlayer = 3;
  m.masterPlayer = 1;
  m.sceneIndex = 7;
  m.players = {1, 2, 3};
  m.session = {"Bumpyrace_MiboTown_2", "Bumpyrace_MiboTown", 3, 10, true, true, {{"roomIndex", 2}, {"TeamRed", 0}}};
  return m;
}
TEST(MessageCodec, RoundTripsNestedRecords) {
  Frame frame = Encode(SampleResult());
  ASSERT_GT(frame.size(), 5u);
  EXPECT_EQ(frame[4], static_cast<uint8_t>(MessageType::StartResult));
  StartResultMsg back;
  ASSERT_TRUE(Decode(frame.data() + 5, frame.size() - 5, back).ok());
  EXPECT_EQ(back.players, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(back.session.name, "Bumpyrace_MiboTown_2");
  EXPECT_EQ(back.session.properties.at("roomIndex"), 2);
  EXPECT_EQ(back.session.maxPlayers, 10);
}

TEST(MessageCodec, EveryTruncationFailsWithItsOffset) {
  Frame frame = Encode(SampleResult());
  const uint8_t* payload = frame.data() + 5;
  std::size_t size = frame.size() - 5;
  // Even the longest cut fails: the empty playerUsers list still writes its four-byte count, so
  // each shorter payload ends inside some field.
  for (std::size_t cut = 0; cut < size; ++cut) {
    SCOPED_TRACE(cut);
    StartResultMsg back;
    WireStatus s = Decode(payload, cut, back);
    ASSERT_FALSE(s.ok());
    EXPECT_LE(s.offset, cut);
  }
  StartResultMsg back;
  // With one extra byte all the fields decode, so this failure comes from Decode's check that the
  // reader is at the end.
  std::vector<uint8_t> longer(payload, payload + size);
  longer.push_back(0);
  EXPECT_EQ(Decode(longer, back).code, WireCode::TrailingBytes);
}

TEST(MessageCodec, RefusesLengthsBeyondTheFrame) {
  struct Case {
    const char* name;
    std::vector<uint8_t> payload;
  };
  const Case cases[] = {
      {"text longer than the frame", {0xFF, 0xFF, 0x00, 0x00, 'a'}},
      {"text above the limit", {0x00, 0x00, 0x10, 0x00}},
      {"list count beyond the frame", {0x00, 0x00, 0x00, 0x01}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same bytes are read two ways: ChatUnsubscribeMsg takes the first four as a list count,
    // JoinLobbyMsg as the length of a string.
    ChatUnsubscribeMsg text;
    EXPECT_FALSE(Decode(c.payload, text).ok());
    JoinLobbyMsg lobby;
    EXPECT_FALSE(Decode(c.payload, lobby).ok());
  }
  std::vector<uint8_t> badBool = {2};
  SetSessionOpenMsg open;
  EXPECT_EQ(Decode(badBool, open).code, WireCode::BadValue);
}

}  // namespace
}  // namespace Engine::Realtime
