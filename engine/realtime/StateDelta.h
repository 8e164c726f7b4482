// StateDelta: the body of StateUpdate and StateBatch frames, the changed words of networked objects as
// runs: [u32 objects] then per object [u32 id][u16 runs] and per run [u16 start][u16 count][words].
// Free functions over buffers the caller owns; any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/realtime/WireStatus.h"

namespace Engine::Realtime {

// Words of one object's block; the state frames cannot address more.
constexpr std::size_t kMaxObjectWords = 4096;

class StateDeltaWriter {
 public:
  explicit StateDeltaWriter(std::vector<uint8_t>& out);
  // Appends the runs where current differs from sent and copies them into sent; nothing when equal.
  bool AddChanged(uint32_t objectId, const int32_t* current, int32_t* sent, std::size_t count);
  // Appends the runs whose bits are set in dirty (one bit a word).
  bool AddDirty(uint32_t objectId, const int32_t* words, const std::vector<uint64_t>& dirty, std::size_t count);
  // Appends one object's already-encoded record (from another writer's buffer).
  void AddEncoded(const uint8_t* record, std::size_t size);
  uint32_t Objects() const { return objects_; }
  // Writes the object count; call once after the last Add.
  void Finish();

 private:
  void BeginObject(uint32_t objectId);
  void AddRun(uint16_t start, uint16_t count, const int32_t* words);
  bool EndObject();

  std::vector<uint8_t>& out_;
  std::size_t countAt_;
  std::size_t objectAt_ = 0;
  uint16_t runs_ = 0;
  uint32_t objects_ = 0;
};

// Called for every run; words points at count unaligned little-endian words. Return false to stop with
// a refusal (an object or range that the reader does not accept).
using StateRunHandler =
    std::function<bool(uint32_t objectId, uint16_t start, uint16_t count, const uint8_t* words)>;

// Walks a state body; every length is checked against the buffer before the handler sees it.
WireStatus ReadStateDelta(const uint8_t* data, std::size_t size, const StateRunHandler& onRun);

}  // namespace Engine::Realtime
