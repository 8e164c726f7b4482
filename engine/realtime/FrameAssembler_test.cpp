/*
 * Checks that frames come out whole when fed a byte at a time, and that a length above the limit
 * stops the stream after the frames before it.
 */
#include "engine/realtime/FrameAssembler.h"

#include <gtest/gtest.h>

#include "engine/realtime/Messages.h"

namespace Engine::Realtime {
namespace {

TEST(FrameAssembler, CutsFramesAcrossFeedsAndRefusesOversize) {
  Frame a = Encode(JoinLobbyMsg{"lobby"});
  Frame b = Encode(LoadSceneMsg{4});
  Frame stream = a;
  stream.insert(stream.end(), b.begin(), b.end());
  FrameAssembler assembler(kMaxClientFrame);
  std::vector<MessageType> seen;
  for (uint8_t byte : stream) {
    assembler.Feed(&byte, 1);
    FrameView f;
    while (assembler.Next(f)) seen.push_back(f.type);
  }
  EXPECT_EQ(seen, (std::vector<MessageType>{MessageType::JoinLobby, MessageType::LoadScene}));

  FrameAssembler small(16);
  // The first four bytes are a little-endian length of 256, above the limit of 16; it is refused
  // from the header, with no wait for the body.
  const uint8_t huge[] = {0x00, 0x01, 0x00, 0x00, 0x0E};
  small.Feed(stream.data(), stream.size());
  small.Feed(huge, sizeof huge);
  FrameView f;
  int frames = 0;
  while (small.Next(f)) ++frames;
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(small.Status().code, WireCode::TooLarge);
  EXPECT_EQ(small.Status().offset, stream.size());
}

}  // namespace
}  // namespace Engine::Realtime
