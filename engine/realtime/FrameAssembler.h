// FrameAssembler: cuts a byte stream into frames [u32 length][u8 type][payload]. A length of zero or
// above the limit is an error and the stream is not read further. Owned by one connection; its
// socket thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/realtime/MessageType.h"
#include "engine/realtime/WireStatus.h"

namespace Engine::Realtime {

// Largest frame a client may send, and the largest a server may send (state batches of big sessions).
constexpr std::size_t kMaxClientFrame = 256 * 1024;
constexpr std::size_t kMaxServerFrame = 16 * 1024 * 1024;

struct FrameView {
  MessageType type{};
  const uint8_t* payload = nullptr;
  std::size_t size = 0;
};

class FrameAssembler {
 public:
  explicit FrameAssembler(std::size_t maxFrame) : maxFrame_(maxFrame) {}

  void Feed(const uint8_t* data, std::size_t size);
  // Next complete frame; the view stays valid until the next Feed. False when more bytes are needed
  // or on error (see Status()).
  bool Next(FrameView& frame);
  const WireStatus& Status() const { return status_; }
  // Whether bytes of an unfinished frame are waiting.
  bool HasPartial() const { return buffer_.size() > readPos_; }
  // The bytes from the start of frame (the last one Next gave) to the end of what was fed; the assembler
  // is left empty. For a connection that moves to another thread with its unread bytes.
  std::vector<uint8_t> TakeFrom(const FrameView& frame);

 private:
  std::size_t maxFrame_;
  std::vector<uint8_t> buffer_;
  std::size_t readPos_ = 0;
  std::size_t streamOffset_ = 0;  // bytes of the stream before buffer_[0], for error positions
  WireStatus status_;
};

}  // namespace Engine::Realtime
