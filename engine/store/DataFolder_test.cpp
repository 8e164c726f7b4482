/*
 * Exercises DataFolder against a real temporary directory: round trips, failed writes, refused
 * names, listing and deletion. The tests for failures compare a listing of the whole tree before
 * and after, so stray files show up as well as wrong status codes.
 */
#include "engine/store/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/TestTempFolder.h"

namespace Engine {
namespace {

using namespace std::string_literals;

// The data folder sits one level below the temporary one, so a name that escaped through ".."
// would land where Everything can see it. temp must be declared before data, whose initialiser
// uses its path.
class DataFolderTest : public ::testing::Test {
 protected:
  TestTempFolder temp;
  DataFolder data{temp.path() / "data"};

  // Constructing a DataFolder creates nothing on disk, and WriteFile needs an existing folder.
  void SetUp() override { ASSERT_TRUE(data.MakeDirs().ok()); }

  std::vector<std::string> Everything() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(temp.path())) {
      names.push_back(std::filesystem::relative(e.path(), temp.path()).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(DataFolderTest, WritesAndReadsWholeFilesByteForByte) {
  ASSERT_TRUE(data.MakeDirs("SpaceMap/vector").ok());
  // The s suffix keeps the bytes after the embedded \0, which a plain C string would cut off. The
  // 200000 x's exceed ReadFile's 64 KiB buffer, so at least four reads have to be joined.
  const std::string bytes = "{\"홈\":1}\0\xff\r\n"s + std::string(200000, 'x');
  ASSERT_TRUE(data.WriteFile("SpaceMap/vector/home.json", bytes).ok());
  EXPECT_EQ(data.ReadFile("SpaceMap/vector/home.json").value(), bytes);

  // A much shorter text shows that no tail of the old content survives.
  ASSERT_TRUE(data.WriteFile("SpaceMap/vector/home.json", "short").ok());
  EXPECT_EQ(data.ReadFile("SpaceMap/vector/home.json").value(), "short");
  EXPECT_TRUE(data.Exists("SpaceMap/vector/home.json"));

  struct stat st {};
  ASSERT_EQ(::stat((temp.path() / "data/SpaceMap/vector/home.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // No temporary file is left behind by the replacements.
  EXPECT_EQ(data.ListFiles("SpaceMap/vector").value(), std::vector<std::string>{"home.json"});
}

TEST_F(DataFolderTest, AFailedWriteLeavesTheOldContentAndNoLitter) {
  ASSERT_TRUE(data.MakeDirs("taken").ok());
  ASSERT_TRUE(data.WriteFile("taken/keep.txt", "old").ok());
  const std::vector<std::string> before = Everything();

  // A folder cannot be replaced by a file, and a missing folder cannot be written into.
  EXPECT_EQ(data.WriteFile("taken", "new").code(), StatusCode::IoError);
  EXPECT_EQ(data.WriteFile("missing/a.txt", "new").code(), StatusCode::IoError);
  // Writing to "taken" fails only at the rename, when its temporary file already exists, so an
  // equal listing proves that file was removed. The write into "missing" fails earlier, when the
  // temporary file is created.
  EXPECT_EQ(Everything(), before);
  EXPECT_EQ(data.ReadFile("taken/keep.txt").value(), "old");
}

TEST_F(DataFolderTest, RefusesNamesThatLeaveTheFolderBeforeTouchingAnything) {
  const std::vector<std::string> before = Everything();
  // The third name starts inside the folder and climbs out: down into a, back to the root, then
  // above it. The empty name is refused here although MakeDirs and ListFiles accept it.
  for (const char* bad : {"../escape.txt", "/tmp/escape.txt", "a/../../escape.txt", "", "a\\b"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(data.WriteFile(bad, "x").code(), StatusCode::InvalidArgument);
    EXPECT_EQ(data.ReadFile(bad).status().code(), StatusCode::InvalidArgument);
    EXPECT_EQ(data.Delete(bad).code(), StatusCode::InvalidArgument);
    EXPECT_FALSE(data.Exists(bad));
  }
  EXPECT_EQ(data.MakeDirs("../sibling").code(), StatusCode::InvalidArgument);
  EXPECT_EQ(Everything(), before);
}

TEST_F(DataFolderTest, ListsOnlyRegularFilesSorted) {
  ASSERT_TRUE(data.MakeDirs("MediaAsset/sub").ok());
  // Written out of order, so the expected order does not simply mirror creation; "sub" must be
  // left out of the list.
  for (const char* name : {"b.mp4", "a.mp4", "c.pdf"}) ASSERT_TRUE(data.WriteFile("MediaAsset/"s + name, name).ok());
  EXPECT_EQ(data.ListFiles("MediaAsset").value(), (std::vector<std::string>{"a.mp4", "b.mp4", "c.pdf"}));
  // The root holds just the MediaAsset folder and no files.
  EXPECT_TRUE(data.ListFiles().value().empty());
  EXPECT_EQ(data.ListFiles("nowhere").status().code(), StatusCode::IoError);
}

TEST_F(DataFolderTest, DeletesFilesAndWholeFolders) {
  ASSERT_TRUE(data.MakeDirs("Decorated/0").ok());
  ASSERT_TRUE(data.WriteFile("Decorated/0/home.json", "{}").ok());
  ASSERT_TRUE(data.WriteFile("Decorated/list.json", "[]").ok());
  ASSERT_TRUE(data.WriteFile("keep.txt", "k").ok());

  EXPECT_TRUE(data.Delete("Decorated/list.json").ok());
  EXPECT_FALSE(data.Exists("Decorated/list.json"));
  EXPECT_TRUE(data.Delete("Decorated").ok());
  EXPECT_FALSE(data.Exists("Decorated"));
  // A second delete finds nothing to remove, which is reported instead of passing as success.
  EXPECT_EQ(data.Delete("Decorated").code(), StatusCode::NotFound);
  EXPECT_EQ(data.ReadFile("Decorated/0/home.json").status().code(), StatusCode::NotFound);
  EXPECT_EQ(data.ReadFile("keep.txt").value(), "k");
}

}  // namespace
}  // namespace Engine
