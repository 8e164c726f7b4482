// NetworkDictionary<K, V, Capacity>: a dictionary of fixed capacity laid out in a networked block as a
// hash table with open addressing: 3 header words (entry count, change count, 0), then the slots, each
// [state][key hash][key words][value]; state 0 is free, 1 used, 2 removed. Capacity 10 has 17 slots and
// 207 words with keys of NetworkString<_8>. A view over words it does not own; the owner's thread.
//
//   NetworkDictionary<NetworkString<_8>, int32_t, 10> accessories(block + 53);
//   accessories.Set("1201", 42);
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

namespace Realtime {
constexpr int SlotsFor(int capacity) {
  for (int n = capacity * 16 / 10 + 1;; ++n) {
    bool prime = n > 1;
    for (int d = 2; d * d <= n; ++d)
      if (n % d == 0) prime = false;
    if (prime) return n;
  }
}
}  // namespace Realtime

template <class K, class V, int Capacity>
class NetworkDictionary {
  static_assert(sizeof(V) == 4, "values are one word");

 public:
  static constexpr int Slots = Realtime::SlotsFor(Capacity);
  static constexpr int SlotWords = 2 + K::WordCount + 1;
  static constexpr int WordCount = 3 + Slots * SlotWords;

  explicit NetworkDictionary(int32_t* words) : words_(words) {}
  // The table as it sits in the block, for comparing whole tables without decoding them.
  const int32_t* Words() const { return words_; }

  int Count() const { return words_[0] < 0 ? 0 : words_[0] > Capacity ? Capacity : words_[0]; }
  std::optional<V> Get(const K& key) const {
    int slot = Find(key);
    if (slot < 0) return std::nullopt;
    return static_cast<V>(Slot(slot)[SlotWords - 1]);
  }
  bool ContainsKey(const K& key) const { return Find(key) >= 0; }

  // False when the key is new and the dictionary is full.
  bool Set(const K& key, V value) {
    int slot = Find(key);
    if (slot < 0) {
      if (Count() >= Capacity) return false;
      slot = FreeSlot(Hash(key));
      if (slot < 0) return false;
      int32_t* s = Slot(slot);
      s[0] = 1;
      s[1] = Hash(key);
      key.ToWords(s + 2);
      ++words_[0];
    }
    int32_t* s = Slot(slot);
    if (s[SlotWords - 1] != static_cast<int32_t>(value)) ++words_[1];
    s[SlotWords - 1] = static_cast<int32_t>(value);
    return true;
  }
  bool Remove(const K& key) {
    int slot = Find(key);
    if (slot < 0) return false;
    int32_t* s = Slot(slot);
    for (int i = 1; i < SlotWords; ++i) s[i] = 0;
    s[0] = 2;
    --words_[0];
    ++words_[1];
    return true;
  }
  // The entries in slot order.
  std::vector<std::pair<K, V>> Entries() const {
    std::vector<std::pair<K, V>> out;
    for (int i = 0; i < Slots; ++i)
      if (Slot(i)[0] == 1) out.emplace_back(K::FromWords(Slot(i) + 2), static_cast<V>(Slot(i)[SlotWords - 1]));
    return out;
  }

 private:
  static int32_t Hash(const K& key) {
    std::vector<int32_t> w(K::WordCount);
    key.ToWords(w.data());
    uint32_t h = 2166136261u;
    for (int32_t x : w) h = (h ^ static_cast<uint32_t>(x)) * 16777619u;
    return static_cast<int32_t>(h & 0x7FFFFFFF);
  }
  int32_t* Slot(int i) const { return words_ + 3 + i * SlotWords; }
  int Find(const K& key) const {
    int32_t h = Hash(key);
    for (int probe = 0; probe < Slots; ++probe) {
      int i = (h + probe) % Slots;
      const int32_t* s = Slot(i);
      if (s[0] == 0) return -1;
      if (s[0] == 1 && s[1] == h && K::FromWords(s + 2) == key) return i;
    }
    return -1;
  }
  int FreeSlot(int32_t h) const {
    for (int probe = 0; probe < Slots; ++probe) {
      int i = (h + probe) % Slots;
      if (Slot(i)[0] != 1) return i;
    }
    return -1;
  }

  int32_t* words_;
};

}  // namespace Engine
