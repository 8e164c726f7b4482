/*
 * Writes and reads state bodies whose counts come before the data they count. The writer reserves
 * each count as zero and fills it in later: the run count in EndObject, the object count in
 * Finish. AddChanged and AddDirty differ only in how they find runs; both go through BeginObject,
 * AddRun and EndObject. The reader walks the same layout and hands each run to the handler without
 * copying it.
 */
#include "engine/realtime/StateDelta.h"

#include <cstring>

#include "engine/realtime/ByteReader.h"
#include "engine/realtime/ByteWriter.h"

namespace Engine::Realtime {

// Remembers where the count goes, so the body may follow a frame header already in the buffer.
StateDeltaWriter::StateDeltaWriter(std::vector<uint8_t>& out) : out_(out), countAt_(out.size()) {
  ByteWriter(out_).U32(0);
}

void StateDeltaWriter::BeginObject(uint32_t objectId) {
  objectAt_ = out_.size();
  runs_ = 0;
  ByteWriter w(out_);
  w.U32(objectId);
  w.U16(0);
}

// Takes the object's whole block, not the run's first word: start is added here.
void StateDeltaWriter::AddRun(uint16_t start, uint16_t count, const int32_t* words) {
  ByteWriter w(out_);
  w.U16(start);
  w.U16(count);
  w.Words(words + start, count);
  ++runs_;
}

bool StateDeltaWriter::EndObject() {
  // An object without runs is rolled back to where it began, since the reader refuses such a
  // record.
  if (runs_ == 0) {
    out_.resize(objectAt_);
    return false;
  }
  // The run count sits behind the 4-byte id.
  std::memcpy(out_.data() + objectAt_ + 4, &runs_, sizeof runs_);
  ++objects_;
  return true;
}

bool StateDeltaWriter::AddChanged(uint32_t objectId, const int32_t* current, int32_t* sent, std::size_t count) {
  BeginObject(objectId);
  std::size_t i = 0;
  while (i < count) {
    if (current[i] == sent[i]) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < count && current[i] != sent[i]) ++i;
    AddRun(static_cast<uint16_t>(start), static_cast<uint16_t>(i - start), current);
    // Only the words just written are marked as sent; the others were equal already.
    std::memcpy(sent + start, current + start, (i - start) * sizeof(int32_t));
  }
  return EndObject();
}

bool StateDeltaWriter::AddDirty(uint32_t objectId, const int32_t* words, const std::vector<uint64_t>& dirty,
                                std::size_t count) {
  BeginObject(objectId);
  auto isDirty = [&](std::size_t i) { return (dirty[i / 64] >> (i % 64)) & 1; };
  std::size_t i = 0;
  while (i < count) {
    if (dirty[i / 64] == 0) {
      // Jumps to the next group of 64 when no bit in this one is set: from word 70 to 128. The
      // result may pass count, which ends the loop.
      i = (i / 64 + 1) * 64;
      continue;
    }
    if (!isDirty(i)) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < count && isDirty(i)) ++i;
    AddRun(static_cast<uint16_t>(start), static_cast<uint16_t>(i - start), words);
  }
  return EndObject();
}

// The record is one object's id, run count and runs, without the leading object count of a whole
// body.
void StateDeltaWriter::AddEncoded(const uint8_t* record, std::size_t size) {
  out_.insert(out_.end(), record, record + size);
  ++objects_;
}

void StateDeltaWriter::Finish() { ByteWriter(out_).PatchU32(countAt_, objects_); }

WireStatus ReadStateDelta(const uint8_t* data, std::size_t size, const StateRunHandler& onRun) {
  ByteReader r(data, size);
  uint32_t objects = 0;
  // An object record is at least 6 bytes (id and run count).
  if (!r.Count(objects, 6, size)) return r.Status();
  for (uint32_t o = 0; o < objects; ++o) {
    uint32_t id = 0;
    uint16_t runs = 0;
    if (!r.U32(id) || !r.U16(runs)) return r.Status();
    if (runs == 0) return WireStatus::Fail(WireCode::BadValue, "object without runs", r.Offset());
    for (uint16_t k = 0; k < runs; ++k) {
      uint16_t start = 0, count = 0;
      if (!r.U16(start) || !r.U16(count)) return r.Status();
      // A run may end exactly at the limit: start 4095 with count 1 passes, with count 2 it fails.
      if (count == 0 || std::size_t(start) + count > kMaxObjectWords)
        return WireStatus::Fail(WireCode::BadValue, "run out of range", r.Offset());
      if (std::size_t(count) * 4 > r.Remaining())
        return WireStatus::Fail(WireCode::Truncated, "truncated run", r.Offset());
      const uint8_t* words = data + r.Offset();
      // The handler runs before later records are checked, so when a body fails further on, its
      // earlier runs have already been delivered.
      if (!onRun(id, start, count, words))
        return WireStatus::Fail(WireCode::BadValue, "run refused for object " + std::to_string(id), r.Offset());
      r.Skip(std::size_t(count) * 4);
    }
  }
  if (!r.AtEnd()) return WireStatus::Fail(WireCode::TrailingBytes, "trailing bytes", r.Offset());
  return {};
}

}  // namespace Engine::Realtime
