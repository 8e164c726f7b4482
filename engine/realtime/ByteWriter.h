// ByteWriter: appends little-endian fields to a byte vector it does not own. Used to build frames on
// whichever thread owns the vector.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace Engine::Realtime {

class ByteWriter {
 public:
  // Appends after whatever the vector already holds; the vector must outlive the writer.
  explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

  void U8(uint8_t v) { Raw(&v, 1); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void U16(uint16_t v) { Raw(&v, sizeof v); }
  void U32(uint32_t v) { Raw(&v, sizeof v); }
  void I32(int32_t v) { Raw(&v, sizeof v); }
  // A 32-bit length, then the bytes with no terminator: "abc" takes 7 bytes.
  void Str(std::string_view s) {
    U32(static_cast<uint32_t>(s.size()));
    Raw(s.data(), s.size());
  }
  void Bytes(const uint8_t* data, std::size_t size) {
    U32(static_cast<uint32_t>(size));
    Raw(data, size);
  }
  void Words(const int32_t* words, std::size_t count) { Raw(words, count * sizeof(int32_t)); }
  void Raw(const void* data, std::size_t size) {
    if (size == 0) return;
    std::size_t at = out_.size();
    // Growing may move the storage, so data must not point into this same vector.
    out_.resize(at + size);
    std::memcpy(out_.data() + at, data, size);
  }
  std::size_t Size() const { return out_.size(); }
  // Overwrites four bytes already written and never grows the vector, so at + 4 must not exceed
  // Size(). It suits a length known only later: note Size(), write a placeholder, patch it
  // afterwards.
  void PatchU32(std::size_t at, uint32_t v) { std::memcpy(out_.data() + at, &v, sizeof v); }

 private:
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the wire format is little-endian");
  std::vector<uint8_t>& out_;
};

}  // namespace Engine::Realtime
