// RpcArgs: remote-call arguments as words, in declaration order: integers, booleans, players and enums one word,
// floats compressed, vectors three compressed floats, texts one word of UTF-8 byte count then the bytes
// padded to whole words. The reader checks every length against what arrived. Any thread.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/realtime/NetworkWords.h"
#include "engine/realtime/PlayerRef.h"

namespace Engine::Realtime {

// Appends call arguments to one byte buffer, and reads them back by moving a position through the
// received bytes. No type tags are written, so the Get calls must repeat the types and order of
// the Put calls. RpcMethod fills a writer when a call is made; on dispatch it runs the handler
// only if each Get succeeds and AtEnd then holds.
class RpcWriter {
 public:
  void Put(int32_t v) { Word(v); }
  void Put(bool v) { Word(v ? 1 : 0); }
  void Put(PlayerRef p) { Word(p.PlayerId()); }
  void Put(float v) { Word(CompressFloat(v)); }
  void Put(const Vector3& v) {
    int32_t w[3];
    WriteVector3(w, v);
    for (int32_t x : w) Word(x);
  }
  void Put(const std::string& s) {
    Word(static_cast<int32_t>(s.size()));
    std::size_t at = bytes_.size();
    // Zero-fills the padding: a text of 5 bytes takes 8 here, 12 with its count word.
    bytes_.resize(at + (s.size() + 3) / 4 * 4, 0);
    if (!s.empty()) std::memcpy(bytes_.data() + at, s.data(), s.size());
  }
  template <class E>
    requires std::is_enum_v<E>
  void Put(E v) {
    Word(static_cast<int32_t>(v));
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  void Word(int32_t v) {
    std::size_t at = bytes_.size();
    bytes_.resize(at + 4);
    std::memcpy(bytes_.data() + at, &v, 4);
  }
  std::vector<uint8_t> bytes_;
};

// Borrows the bytes, which must outlive the reader. A failed Get may already have consumed words,
// so reading should stop there.
class RpcReader {
 public:
  RpcReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Get(int32_t& v) { return Word(v); }
  bool Get(PlayerRef& p) {
    int32_t id = 0;
    if (!Word(id)) return false;
    p = PlayerRef(id);
    return true;
  }
  bool Get(bool& v) {
    int32_t w = 0;
    if (!Word(w)) return false;
    v = w != 0;
    return true;
  }
  bool Get(float& v) {
    int32_t w = 0;
    if (!Word(w)) return false;
    v = DecompressFloat(w);
    return true;
  }
  bool Get(Vector3& v) {
    int32_t w[3];
    if (!Word(w[0]) || !Word(w[1]) || !Word(w[2])) return false;
    v = ReadVector3(w);
    return true;
  }
  bool Get(std::string& s) {
    int32_t n = 0;
    if (!Word(n) || n < 0) return false;
    // Widened before adding, as a count near the int32_t maximum would overflow.
    std::size_t padded = (std::size_t(n) + 3) / 4 * 4;
    // pos_ never passes size_, so this subtraction cannot wrap; the check must precede the copy.
    if (padded > size_ - pos_) return false;
    s.assign(reinterpret_cast<const char*>(data_ + pos_), std::size_t(n));
    pos_ += padded;
    return true;
  }
  template <class E>
    requires std::is_enum_v<E>
  bool Get(E& v) {
    int32_t w = 0;
    if (!Word(w)) return false;
    v = static_cast<E>(w);
    return true;
  }
  bool AtEnd() const { return pos_ == size_; }

 private:
  bool Word(int32_t& v) {
    if (size_ - pos_ < 4) return false;
    // memcpy because data_ may not be aligned for int32_t.
    std::memcpy(&v, data_ + pos_, 4);
    pos_ += 4;
    return true;
  }
  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace Engine::Realtime
