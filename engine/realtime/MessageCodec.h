// MessageCodec: encodes and decodes the message records of Messages.h. A record lists its fields once
// with WIRE_FIELDS; the codec walks them in order. Frames are [u32 length][u8 type][fields], the length
// counting the type byte and the fields. Free functions; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/realtime/ByteReader.h"
#include "engine/realtime/ByteWriter.h"
#include "engine/realtime/MessageType.h"

#define WIRE_FIELDS(...)                                           \
  auto Tie() { return std::tie(__VA_ARGS__); }                     \
  auto Tie() const { return std::tie(__VA_ARGS__); }

namespace Engine::Realtime {

using Frame = std::vector<uint8_t>;
using SharedFrame = std::shared_ptr<const Frame>;

// Counts of lists inside one message; a frame's size bounds them well before this.
constexpr std::size_t kMaxListCount = 1 << 20;

template <class T>
concept WireRecord = requires(T t) { t.Tie(); };

inline void Put(ByteWriter& w, uint8_t v) { w.U8(v); }
inline void Put(ByteWriter& w, bool v) { w.Bool(v); }
inline void Put(ByteWriter& w, uint16_t v) { w.U16(v); }
inline void Put(ByteWriter& w, uint32_t v) { w.U32(v); }
inline void Put(ByteWriter& w, int32_t v) { w.I32(v); }
inline void Put(ByteWriter& w, const std::string& v) { w.Str(v); }
inline void Put(ByteWriter& w, const std::vector<uint8_t>& v) { w.Bytes(v.data(), v.size()); }
inline void Put(ByteWriter& w, const std::vector<int32_t>& v) {
  w.U32(static_cast<uint32_t>(v.size()));
  w.Words(v.data(), v.size());
}
template <WireRecord T>
void Put(ByteWriter& w, const T& record);
template <class T>
void Put(ByteWriter& w, const std::vector<T>& list) {
  w.U32(static_cast<uint32_t>(list.size()));
  for (const T& item : list) Put(w, item);
}
inline void Put(ByteWriter& w, const std::map<std::string, int32_t>& m) {
  w.U32(static_cast<uint32_t>(m.size()));
  for (const auto& [k, v] : m) {
    w.Str(k);
    w.I32(v);
  }
}
template <WireRecord T>
void Put(ByteWriter& w, const T& record) {
  std::apply([&](const auto&... f) { (Put(w, f), ...); }, record.Tie());
}

inline bool Get(ByteReader& r, uint8_t& v) { return r.U8(v); }
inline bool Get(ByteReader& r, bool& v) { return r.Bool(v); }
inline bool Get(ByteReader& r, uint16_t& v) { return r.U16(v); }
inline bool Get(ByteReader& r, uint32_t& v) { return r.U32(v); }
inline bool Get(ByteReader& r, int32_t& v) { return r.I32(v); }
inline bool Get(ByteReader& r, std::string& v) { return r.Str(v); }
inline bool Get(ByteReader& r, std::vector<uint8_t>& v) { return r.Bytes(v); }
inline bool Get(ByteReader& r, std::vector<int32_t>& v) {
  uint32_t n = 0;
  if (!r.Count(n, 4, kMaxListCount)) return false;
  v.resize(n);
  return r.Words(v.data(), n);
}
template <WireRecord T>
bool Get(ByteReader& r, T& record);
template <class T>
bool Get(ByteReader& r, std::vector<T>& list) {
  uint32_t n = 0;
  if (!r.Count(n, 1, kMaxListCount)) return false;
  list.clear();
  list.resize(n);
  for (T& item : list)
    if (!Get(r, item)) return false;
  return true;
}
inline bool Get(ByteReader& r, std::map<std::string, int32_t>& m) {
  uint32_t n = 0;
  if (!r.Count(n, 8, kMaxListCount)) return false;
  m.clear();
  for (uint32_t i = 0; i < n; ++i) {
    std::string k;
    int32_t v = 0;
    if (!r.Str(k) || !r.I32(v)) return false;
    m[k] = v;
  }
  return true;
}
template <WireRecord T>
bool Get(ByteReader& r, T& record) {
  return std::apply([&](auto&... f) { return (Get(r, f) && ...); }, record.Tie());
}

// Starts a frame of the given type in out; returns the offset of the length to patch in EndFrame.
inline std::size_t BeginFrame(std::vector<uint8_t>& out, MessageType type) {
  std::size_t at = out.size();
  ByteWriter w(out);
  w.U32(0);
  w.U8(static_cast<uint8_t>(type));
  return at;
}
inline void EndFrame(std::vector<uint8_t>& out, std::size_t at) {
  ByteWriter(out).PatchU32(at, static_cast<uint32_t>(out.size() - at - 4));
}

template <class T>
Frame Encode(const T& message) {
  Frame out;
  std::size_t at = BeginFrame(out, T::kType);
  ByteWriter w(out);
  Put(w, message);
  EndFrame(out, at);
  return out;
}
template <class T>
SharedFrame EncodeShared(const T& message) {
  return std::make_shared<const Frame>(Encode(message));
}

// Decodes a frame's payload (the bytes after the type tag); trailing bytes are an error.
template <class T>
WireStatus Decode(const uint8_t* data, std::size_t size, T& out) {
  ByteReader r(data, size);
  if (!Get(r, out)) return r.Status();
  if (!r.AtEnd()) return WireStatus::Fail(WireCode::TrailingBytes, "trailing bytes", r.Offset());
  return {};
}
template <class T>
WireStatus Decode(const std::vector<uint8_t>& payload, T& out) {
  return Decode(payload.data(), payload.size(), out);
}

}  // namespace Engine::Realtime
