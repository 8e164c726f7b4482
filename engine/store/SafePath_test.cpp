/*
 * Feeds good and bad relative paths to the joining functions and checks either the joined path or
 * the refusal with its byte offset. A table covers the general join, and shorter tests cover
 * single names and folders that are relative or not normalised.
 */
#include "engine/store/SafePath.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

using namespace std::string_literals;

// `offset` is compared only for refused inputs, so accepted rows leave it at 0.
struct Case {
  std::string input;
  SubFolders subFolders;
  const char* expected;  // the path below the folder, or null when refused
  std::size_t offset = 0;
};

TEST(SafePath, JoinKeepsEverythingStrictlyInsideTheFolder) {
  const std::filesystem::path folder = "/data/app";
  const Case cases[] = {
      {"a.png", SubFolders::Allowed, "a.png"},
      {"media/img/a.png", SubFolders::Allowed, "media/img/a.png"},
      {"./media//img/./a.png", SubFolders::Allowed, "media/img/a.png"},
      {"media/", SubFolders::Allowed, "media"},
      {"홈/사진 1.jpg", SubFolders::Allowed, "홈/사진 1.jpg"},
      {"...", SubFolders::Allowed, "..."},
      {"..a/b..", SubFolders::Allowed, "..a/b.."},
      {"", SubFolders::Allowed, nullptr, 0},
      {".", SubFolders::Allowed, nullptr, 0},
      {"./", SubFolders::Allowed, nullptr, 0},
      {"..", SubFolders::Allowed, nullptr, 0},
      {"../etc/passwd", SubFolders::Allowed, nullptr, 0},
      {"a/../b", SubFolders::Allowed, nullptr, 2},
      {"a/b/..", SubFolders::Allowed, nullptr, 4},
      {"/etc/passwd", SubFolders::Allowed, nullptr, 0},
      {"//x", SubFolders::Allowed, nullptr, 0},
      {"a\\..\\b", SubFolders::Allowed, nullptr, 1},
      {"a.png\0.txt"s, SubFolders::Allowed, nullptr, 5},
      {"media/a.png", SubFolders::Refused, nullptr, 5},
      {"a.png", SubFolders::Refused, "a.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("input \"" + c.input + "\"");
    Result<std::filesystem::path> got = SafePath::Join(folder, c.input, c.subFolders);
    if (c.expected) {
      ASSERT_TRUE(got.ok()) << got.status().ToString();
      EXPECT_EQ(*got, folder / c.expected);
    } else {
      ASSERT_FALSE(got.ok()) << *got;
      EXPECT_EQ(got.status().code(), StatusCode::InvalidArgument);
      ASSERT_TRUE(got.status().position().has_value());
      // The offset points at the start of the offending part: in "a/../b" the ".." begins at byte
      // 2, and in "a.png\0.txt" the NUL is byte 5.
      EXPECT_EQ(got.status().position()->offset, c.offset);
    }
  }
}

TEST(SafePath, JoinNameTakesOneFileNameOnly) {
  // The final slash gives this folder an empty last component, which the containment check has to
  // pass over.
  const std::filesystem::path folder = "/data/app/";
  EXPECT_EQ(SafePath::JoinName(folder, "clip_3.mp4").value(), std::filesystem::path("/data/app/clip_3.mp4"));
  // "./a" and "a/" would be accepted by Join with subfolders allowed; here the slash alone refuses
  // them.
  for (const char* bad : {"", ".", "..", "a/b", "./a", "a/", "/a", "a\\b"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(SafePath::JoinName(folder, bad).ok());
  }
}

TEST(SafePath, RelativeAndUnnormalisedFoldersStillContainTheResult) {
  EXPECT_EQ(SafePath::Join(".", "a/b").value(), std::filesystem::path("./a/b"));
  // The folder is normalised before joining, so its own ".." is resolved to "data/y"; ".." is
  // refused only in the relative part.
  EXPECT_EQ(SafePath::Join("data/x/../y", "a").value(), std::filesystem::path("data/y/a"));
}

}  // namespace
}  // namespace Engine
