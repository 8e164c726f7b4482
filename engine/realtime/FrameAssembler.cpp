/*
 * Buffers stream bytes in Feed and lets Next cut frames from them by moving readPos_, without
 * copying payloads. After a refused length both do nothing more, since where the next frame starts
 * is unknown. TakeFrom empties the buffer but keeps streamOffset_ in step.
 */
#include "engine/realtime/FrameAssembler.h"

#include <cstring>
#include <string>

namespace Engine::Realtime {

void FrameAssembler::Feed(const uint8_t* data, std::size_t size) {
  if (!status_.ok()) return;
  if (readPos_ > 0 && readPos_ == buffer_.size()) {
    streamOffset_ += readPos_;
    buffer_.clear();
    readPos_ = 0;
  } else if (readPos_ > 64 * 1024 && readPos_ * 2 > buffer_.size()) {
    // More than half has been read here, so the erase moves fewer bytes than it frees: with 100
    // KiB of 150 read it moves 50.
    streamOffset_ += readPos_;
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(readPos_));
    readPos_ = 0;
  }
  buffer_.insert(buffer_.end(), data, data + size);
}

bool FrameAssembler::Next(FrameView& frame) {
  if (!status_.ok()) return false;
  std::size_t avail = buffer_.size() - readPos_;
  if (avail < 4) return false;
  uint32_t length = 0;
  std::memcpy(&length, buffer_.data() + readPos_, 4);
  if (length == 0 || length > maxFrame_) {
    status_ = WireStatus::Fail(length == 0 ? WireCode::BadValue : WireCode::TooLarge,
                               "frame length " + std::to_string(length) + " refused", streamOffset_ + readPos_);
    return false;
  }
  if (avail - 4 < length) return false;
  const uint8_t* p = buffer_.data() + readPos_ + 4;
  frame.type = static_cast<MessageType>(p[0]);
  frame.payload = p + 1;
  // length counts the type byte: a 4-byte payload has length 5 and takes 9 bytes of the stream.
  frame.size = length - 1;
  readPos_ += 4 + length;
  return true;
}

std::vector<uint8_t> FrameAssembler::TakeFrom(const FrameView& frame) {
  // Valid only while no Feed has followed the Next that gave frame.
  const uint8_t* begin = frame.payload - 5;  // its length and type
  const uint8_t* end = buffer_.data() + buffer_.size();
  std::vector<uint8_t> rest(begin, end);
  streamOffset_ += buffer_.size();
  buffer_.clear();
  readPos_ = 0;
  return rest;
}

}  // namespace Engine::Realtime
