/*
 * Checks BundleFile from two sides. One test sends a Contents through Write and Parse and compares
 * the result with what went in. The other starts from files laid out by hand with Manifest, Raw
 * and Put, so the expected byte layout is stated apart from the writer, and runs a table of
 * damaged files through Parse. Each row there fixes the status code, a piece of the message and
 * the presence of a position, so rewording a parser error can fail this test.
 */
#include "engine/assets/BundleFile.h"

#include <gtest/gtest.h>

#include "engine/base/Crc32.h"

namespace Engine {
namespace {

// Appends the low `bytes` bytes of the value, lowest first: Put(out, 0x0102, 4) adds 02 01 00 00.
// The width may be at most 8, since a ninth round would shift a 64-bit value by 64, which is
// undefined.
void Put(Bytes& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A bundle file laid out by hand from a manifest text and a payload, with a correct checksum.
Bytes Raw(const std::string& manifest, const std::string& payload, std::uint32_t version = 1) {
  // Manifest and payload are joined first because the checksum covers both as one run of bytes and
  // leaves the header out.
  Bytes body(manifest.begin(), manifest.end());
  body.insert(body.end(), payload.begin(), payload.end());
  Bytes file = {'P', 'L', 'M', 'B', 'N', 'D', 'L', 0x1a};
  // With the 8 magic bytes in place, the version lands at byte 8, the manifest size at 12, the
  // payload size at 16 and the checksum at 24, so the body starts at 28.
  Put(file, version, 4);
  Put(file, manifest.size(), 4);
  Put(file, payload.size(), 8);
  Put(file, Crc32::Of(body), 4);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// Both arguments are pasted in as raw JSON arrays, unescaped and unchecked, which lets a case pass
// entries the parser must refuse.
std::string Manifest(const std::string& entries, const std::string& blueprints = "[]") {
  return R"({"bundle": "b", "entries": )" + entries + R"(, "blueprints": )" + blueprints + R"(, "scenes": []})";
}

TEST(BundleFile, WritesWhatItReadsBack) {
  BundleFile::Contents contents{"resources_default",
                                {{"a/icon.png", AssetKind::Image, {1, 2, 3}}, {"a/readme.txt", AssetKind::Text, {'h', 'i'}}},
                                {{"a/toast.blueprint", "Blueprints/UI/Toast"}},
                                {"MiboTown"},
                                {{"a/buttons.asset", "DataAssets/System/Buttons"}}};
  const Bytes file = BundleFile::Write(contents);
  auto parsed = BundleFile::Parse(file);
  ASSERT_TRUE(parsed.ok()) << parsed.status().ToString();
  const BundleManifest& m = parsed->manifest;
  EXPECT_EQ(m.bundle, "resources_default");
  // ASSERT rather than EXPECT, because the lines below index entry 1 and must not run on a shorter
  // list.
  ASSERT_EQ(m.entries.size(), 2u);
  EXPECT_EQ(m.entries[1].name, "a/readme.txt");
  EXPECT_EQ(m.entries[1].kind, AssetKind::Text);
  // The image before it takes 3 bytes, so the text starts at payload offset 3.
  EXPECT_EQ(m.entries[1].offset, 3u);
  // Entry offsets count from the start of the payload, so a position in the file needs
  // payloadOffset added.
  EXPECT_EQ(file[parsed->payloadOffset + m.entries[1].offset], 'h');
  EXPECT_EQ(m.blueprints[0].builder, "Blueprints/UI/Toast");
  EXPECT_EQ(m.scenes, std::vector<std::string>{"MiboTown"});
  ASSERT_EQ(m.dataAssets.size(), 1u);
  EXPECT_EQ(m.dataAssets[0].name, "a/buttons.asset");
  EXPECT_EQ(m.dataAssets[0].builder, "DataAssets/System/Buttons");
}

TEST(BundleFile, RefusesEveryDamage) {
  const Bytes good = Raw(Manifest(R"([{"name": "x.txt", "kind": "text", "offset": 0, "size": 4}])"), "abcd");
  // The undamaged file has to parse, or the copies below could be refused for a reason other than
  // their damage.
  ASSERT_TRUE(BundleFile::Parse(good).ok());
  Bytes badMagic = good;
  badMagic[0] = 'Q';
  Bytes flipped = good;
  // Turns the last payload byte from 'd' (0x64) into 'e' (0x65). The sizes and the manifest still
  // fit, so the checksum is what gives it away.
  flipped.back() ^= 1;
  Bytes cut(good.begin(), good.end() - 1);
  Bytes trailing = good;
  trailing.push_back(0);
  Bytes hugeManifest = good;
  // Byte 15 is the highest byte of the little-endian manifest size at 12 to 15, so the size
  // becomes at least 0x7f000000, over two billion.
  hugeManifest[15] = 0x7f;  // manifest size far beyond the file

  // Rows made with Raw carry a correct checksum, so they test the version, manifest and entry
  // rules instead. "entry past the end" asks for bytes 2 to 4 of a 4-byte payload. "entry size
  // wraps" has offset 1 and size 2^64 - 1, whose 64-bit sum is 0, so a plain offset + size
  // comparison would let it through. The "names repeat" rows differ in case alone, and one of them
  // repeats across entries and data assets.
  const struct {
    const char* name;
    Bytes file;
    StatusCode code;
    const char* fragment;
  } cases[] = {
      {"empty", {}, StatusCode::Malformed, "header is cut short"},
      {"header cut short", Bytes(good.begin(), good.begin() + 20), StatusCode::Malformed, "header is cut short"},
      {"bad magic", badMagic, StatusCode::Malformed, "not a bundle file"},
      {"other version", Raw(Manifest("[]"), "", 2), StatusCode::WrongKind, "format version 2"},
      {"payload cut short", cut, StatusCode::Malformed, "cut short"},
      {"manifest size too big", hugeManifest, StatusCode::Malformed, "cut short"},
      {"trailing bytes", trailing, StatusCode::Malformed, "bytes follow"},
      {"flipped byte", flipped, StatusCode::Malformed, "checksum"},
      {"manifest not JSON", Raw("{\"bundle\": ", ""), StatusCode::Malformed, "manifest"},
      {"no bundle name", Raw(R"({"entries": []})", ""), StatusCode::Malformed, "bundle"},
      {"entry past the end", Raw(Manifest(R"([{"name": "x", "kind": "text", "offset": 2, "size": 3}])"), "abcd"),
       StatusCode::OutOfRange, "outside the payload"},
      {"entry size wraps", Raw(Manifest(R"([{"name": "x", "kind": "text", "offset": 1, "size": 18446744073709551615}])"), "abcd"),
       StatusCode::OutOfRange, "outside the payload"},
      {"unknown kind", Raw(Manifest(R"([{"name": "x", "kind": "script", "offset": 0, "size": 1}])"), "a"),
       StatusCode::Malformed, "no known kind"},
      {"entry without size", Raw(Manifest(R"([{"name": "x", "kind": "text", "offset": 0}])"), "a"),
       StatusCode::Malformed, "size"},
      {"names repeat", Raw(Manifest(R"([{"name": "A.txt", "kind": "text", "offset": 0, "size": 1},
                                         {"name": "a.TXT", "kind": "text", "offset": 0, "size": 1}])"), "a"),
       StatusCode::Malformed, "repeats"},
      {"blueprint without builder", Raw(Manifest("[]", R"([{"name": "t.blueprint", "builder": ""}])"), ""),
       StatusCode::Malformed, "names no builder"},
      {"data asset without builder",
       Raw(R"({"bundle": "b", "dataAssets": [{"name": "d.asset", "builder": ""}]})", ""), StatusCode::Malformed,
       "names no builder"},
      {"data asset named like an entry",
       Raw(R"({"bundle": "b", "entries": [{"name": "d.asset", "kind": "text", "offset": 0, "size": 1}],
               "dataAssets": [{"name": "D.asset", "builder": "DataAssets/D"}]})", "a"),
       StatusCode::Malformed, "repeats"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parsed = BundleFile::Parse(c.file);
    // A file that parses by mistake ends the whole test here, so the rows after it do not run; the
    // trace above tells which row it was.
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.status().code(), c.code) << parsed.status().ToString();
    EXPECT_NE(parsed.status().ToString().find(c.fragment), std::string::npos) << parsed.status().ToString();
    EXPECT_TRUE(parsed.status().position().has_value());
  }
}

}  // namespace
}  // namespace Engine
