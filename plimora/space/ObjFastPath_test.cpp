#include "plimora/space/ObjFastPath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <random>

#include "plimora/space/ObjParser.h"

namespace ZARARezaz {
namespace {

float FromChars(std::string_view text) {
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(ObjFastPathTest, FloatsRoundExactlyAsFromChars) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> magnitude(-30, 30);
  std::uniform_int_distribution<int> digits(1, 17);
  const char* forms[] = {"%.*f", "%.*e", "%.*g"};
  int fast = 0;
  for (int i = 0; i < 200000; ++i) {
    char text[64];
    const double value = std::pow(10.0, magnitude(random)) * (i % 2 ? -1 : 1);
    const int length = std::snprintf(text, sizeof text - 1, forms[i % 3], digits(random), value);
    text[length] = '\n';  // the line's end stops the scan
    const std::string_view t(text, static_cast<std::size_t>(length));
    float parsed = 0;
    const char* end = ObjFastPath::Float(t.data(), parsed);
    if (end == nullptr) continue;  // left to from_chars
    ++fast;
    ASSERT_EQ(end, t.data() + t.size()) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(parsed), std::bit_cast<std::uint32_t>(FromChars(t))) << text;
  }
  EXPECT_GT(fast, 100000);  // the common forms do take the fast path

  // Decimals right next to the half way point between two floats, where a product off by a double
  // step or two would round the other way.
  std::uniform_int_distribution<std::uint32_t> bits(0x0D000000u, 0x6F000000u);
  for (int i = 0; i < 100000; ++i) {
    const float f = std::bit_cast<float>(bits(random));
    const double half = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, 1e30f))) / 2;
    char text[64];
    const int length = std::snprintf(text, sizeof text - 1, "%.*g", 15 + i % 3, half);
    text[length] = '\n';
    const std::string_view t(text, static_cast<std::size_t>(length));
    float parsed = 0;
    if (ObjFastPath::Float(t.data(), parsed) == nullptr) continue;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(parsed), std::bit_cast<std::uint32_t>(FromChars(t))) << text;
  }
  // A decimal whose double lies exactly half way between two floats is left to from_chars.
  const std::string_view tie = "16777217\n";  // 2^24 + 1
  float value = 0;
  EXPECT_EQ(ObjFastPath::Float(tie.data(), value), nullptr);
  const std::string_view plain = "16777216\n";
  EXPECT_EQ(ObjFastPath::Float(plain.data(), value), plain.data() + 8);
}

// The same file with every line indented: the general reader takes every line, with the same result.
std::string Indented(const std::string& text) {
  std::string out = " ";
  for (char c : text) {
    out += c;
    if (c == '\n') out += ' ';
  }
  return out;
}

TEST(ObjFastPathTest, FastAndGeneralReadingAgree) {
  const std::string text =
      "v 1.5 -2 3e-2\nv 0.000001 2\nv 1 2 3 4\nv -0 .5 5.\nv 123456789.123456789 1 1\n"
      "vn 0 1 0\nvn 0.5 0.5\nvt 0.25 0.75\nvt 1 2 3\nvt nan 1\n"
      "usemtl A\nf 1 2 3\nf 1/1 2/2 3/3 4/1\nf 1//1 2//2 3//1\nf 1/2/ 2/1/7 3/3/3\nf 4 3 2 1 5\nf 2/1/1/1 3 4\r\n"
      "g B\rf 5 4 3\n";
  for (bool reverse : {true, false}) {
    SCOPED_TRACE(reverse);
    Engine::Result<ObjDocument> fast = ObjParser::Parse(text, {reverse, false});
    Engine::Result<ObjDocument> general = ObjParser::Parse(Indented(text), {reverse, false});
    ASSERT_TRUE(fast) << fast.status().ToString();
    ASSERT_TRUE(general) << general.status().ToString();
    ASSERT_EQ(fast->positions.size(), general->positions.size());
    for (std::size_t i = 0; i < fast->positions.size(); ++i) EXPECT_EQ(fast->positions[i], general->positions[i]) << i;
    EXPECT_EQ(fast->normals.size(), general->normals.size());
    EXPECT_EQ(fast->uvs.size(), general->uvs.size());
    ASSERT_EQ(fast->corners.size(), general->corners.size());
    for (std::size_t i = 0; i < fast->corners.size(); ++i) {
      EXPECT_EQ(fast->corners[i].position, general->corners[i].position);
      EXPECT_EQ(fast->corners[i].normal, general->corners[i].normal);
      EXPECT_EQ(fast->corners[i].uv, general->corners[i].uv);
    }
    EXPECT_EQ(fast->triangles, general->triangles);
    EXPECT_EQ(fast->fileNormals, general->fileNormals);
  }
  // A fault the fast path leaves to the general reader is reported with its line.
  Engine::Result<ObjDocument> bad = ObjParser::Parse("v 1 2 3\nf 1 1 2\n", {});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.status().position()->line, 2);
}

}  // namespace
}  // namespace ZARARezaz
