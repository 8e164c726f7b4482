/*
 * Decodes fields by moving one position forward through a borrowed buffer. Fixed-size reads go
 * through Take, while variable-length ones read a 32-bit length first and check it before copying.
 * Failures end in Fail, which keeps the first error, so a caller may chain reads and test the
 * outcome once at the end.
 */
#include "engine/realtime/ByteReader.h"

#include <cstring>

namespace Engine::Realtime {

bool ByteReader::Fail(WireCode code, std::string message) {
  // The recorded offset is where reading stopped; for an overlong text that is just past its
  // length prefix.
  if (status_.ok()) status_ = WireStatus::Fail(code, std::move(message), pos_);
  return false;
}

bool ByteReader::Refuse(std::string message) { return Fail(WireCode::BadValue, std::move(message)); }

bool ByteReader::Take(void* out, std::size_t n, const char* what) {
  if (!status_.ok()) return false;
  // Compared by subtraction because pos_ never exceeds size_, whereas pos_ + n could wrap for a
  // huge n.
  if (n > size_ - pos_) return Fail(WireCode::Truncated, std::string("truncated ") + what);
  if (n > 0) std::memcpy(out, data_ + pos_, n);
  pos_ += n;
  return true;
}

bool ByteReader::U8(uint8_t& v) { return Take(&v, 1, "byte"); }
bool ByteReader::U16(uint16_t& v) { return Take(&v, 2, "u16"); }
bool ByteReader::U32(uint32_t& v) { return Take(&v, 4, "u32"); }
bool ByteReader::I32(int32_t& v) { return Take(&v, 4, "i32"); }

bool ByteReader::Bool(bool& v) {
  uint8_t b = 0;
  if (!U8(b)) return false;
  if (b > 1) return Fail(WireCode::BadValue, "boolean out of range");
  v = b == 1;
  return true;
}

bool ByteReader::Str(std::string& v, std::size_t max) {
  uint32_t n = 0;
  if (!U32(n)) return false;
  if (n > max) return Fail(WireCode::TooLarge, "text too long");
  // Both checks come before the copy, so a false length cannot cause a large allocation. With 10
  // bytes left and a prefix saying 10, only 6 remain after the prefix and the read fails as
  // truncated.
  if (n > Remaining()) return Fail(WireCode::Truncated, "truncated text");
  v.assign(reinterpret_cast<const char*>(data_ + pos_), n);
  pos_ += n;
  return true;
}

bool ByteReader::Bytes(std::vector<uint8_t>& v, std::size_t max) {
  uint32_t n = 0;
  if (!U32(n)) return false;
  if (n > max) return Fail(WireCode::TooLarge, "blob too long");
  if (n > Remaining()) return Fail(WireCode::Truncated, "truncated blob");
  v.assign(data_ + pos_, data_ + pos_ + n);
  pos_ += n;
  return true;
}

bool ByteReader::Words(int32_t* out, std::size_t count) {
  // Dividing avoids overflow in count * 4; 10 bytes left allow 2 words.
  if (count > Remaining() / 4) return Fail(WireCode::Truncated, "truncated words");
  return Take(out, count * 4, "words");
}

bool ByteReader::Skip(std::size_t n) {
  if (!status_.ok()) return false;
  if (n > Remaining()) return Fail(WireCode::Truncated, "truncated skip");
  pos_ += n;
  return true;
}

bool ByteReader::Count(uint32_t& n, std::size_t minBytes, std::size_t max) {
  if (!U32(n)) return false;
  if (n > max) return Fail(WireCode::TooLarge, "count too large");
  // With 100 bytes left and minBytes 8, at most 12 elements pass. A minBytes of 0 skips the check
  // and the division by zero. On failure n may already hold the refused count, so use it only
  // after true.
  if (minBytes > 0 && n > Remaining() / minBytes) return Fail(WireCode::Truncated, "count exceeds frame");
  return true;
}

}  // namespace Engine::Realtime
