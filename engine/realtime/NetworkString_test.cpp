/*
 * Checks the word layout of each capacity, the cut to capacity, and that words read back stay
 * within capacity and hold valid code points.
 */
#include "engine/realtime/NetworkString.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

TEST(NetworkString, LayoutsKeepTheirWordCounts) {
  EXPECT_EQ(NetworkString<_16>::WordCount, 18);
  EXPECT_EQ(NetworkString<_64>::WordCount, 65);
  EXPECT_EQ(NetworkString<_8>::WordCount, 9);
  int32_t w[18];
  // Filled with 7 so that a word ToWords failed to write would show.
  std::fill(std::begin(w), std::end(w), 7);
  NetworkString<_16>("").ToWords(w);
  EXPECT_EQ(w[0], 0);
  EXPECT_EQ(w[1], 0) << "an empty text has hash 0";
  EXPECT_EQ(w[2], 0);
  NetworkString<_16>("가a").ToWords(w);
  EXPECT_EQ(w[0], 2);
  EXPECT_NE(w[1], 0);
  EXPECT_EQ(w[2], 0xAC00);
  EXPECT_EQ(w[3], 'a');
  int32_t long64[65];
  NetworkString<_64>("ab").ToWords(long64);
  EXPECT_EQ(long64[1], 'a') << "capacity 64 carries no hash word";
}

TEST(NetworkString, LongTextsAreCutToTheirCapacity) {
  const std::string twenty = "abcdefghijklmnopqrst";
  NetworkString<_16> nick(twenty);
  EXPECT_EQ(nick.Value(), "abcdefghijklmnop");
  int32_t w[18];
  nick.ToWords(w);
  EXPECT_EQ(NetworkString<_16>::FromWords(w).Value(), "abcdefghijklmnop");
  // Eighteen characters of three UTF-8 bytes each: the cut counts characters, not bytes, and keeps
  // sixteen.
  NetworkString<_16> korean("가나다라마바사아자차카타파하가나다라");
  EXPECT_EQ(korean.Length(), 16);
  EXPECT_EQ(korean.Value(), "가나다라마바사아자차카타파하가나");
  // Words from a peer: an oversized length and a surrogate do not escape the capacity or UTF-8.
  w[0] = 1000;
  // The first character, behind the length and the hash. FromWords skips the hash, so the one in
  // w[1], now stale, plays no part.
  w[2] = 0xD800;
  NetworkString<_16> hostile = NetworkString<_16>::FromWords(w);
  EXPECT_EQ(hostile.Length(), 16);
  EXPECT_EQ(hostile.CodePoints()[0], U'\uFFFD');
}

}  // namespace
}  // namespace Engine
