// ByteReader: reads little-endian fields from bytes it does not own, checking every length against what
// is left. The first failure sticks: later reads fail too and Status() names the first one. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/realtime/WireStatus.h"

namespace Engine::Realtime {

class ByteReader {
 public:
  // Texts and byte blobs longer than this are refused, whatever the frame size.
  static constexpr std::size_t kMaxText = 64 * 1024;

  ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool U8(uint8_t& v);
  bool Bool(bool& v);
  bool U16(uint16_t& v);
  bool U32(uint32_t& v);
  bool I32(int32_t& v);
  bool Str(std::string& v, std::size_t max = kMaxText);
  bool Bytes(std::vector<uint8_t>& v, std::size_t max = kMaxText);
  bool Words(int32_t* out, std::size_t count);
  bool Skip(std::size_t n);
  // Reads an element count and checks that count elements of at least minBytes each can still follow.
  bool Count(uint32_t& n, std::size_t minBytes, std::size_t max);
  // Marks the read as failed with a value that is well-formed but not allowed.
  bool Refuse(std::string message);

  bool Ok() const { return status_.ok(); }
  bool AtEnd() const { return pos_ == size_; }
  std::size_t Offset() const { return pos_; }
  std::size_t Remaining() const { return size_ - pos_; }
  const WireStatus& Status() const { return status_; }

 private:
  bool Take(void* out, std::size_t n, const char* what);
  bool Fail(WireCode code, std::string message);

  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  WireStatus status_;
};

}  // namespace Engine::Realtime
