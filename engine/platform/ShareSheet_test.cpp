/*
 * Opens sheets as the app would and answers them as the user through ShareSheetDriver. The first
 * test compares the open sheet with the one shared and follows the answer into the callback; the
 * second checks that a refused sheet leaves nothing open to answer.
 */
#include "engine/platform/ShareSheet.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/TestEngine.h"
#include "engine/platform/ShareSheetDriver.h"
#include "engine/store/TestTempFolder.h"

namespace Engine {
namespace {

class ShareSheetTest : public ::testing::Test {
 protected:
  TestEngine engine;
  TestTempFolder folder;
};

TEST_F(ShareSheetTest, TheSheetShowsWhatTheAppSharesAndTheUsersAnswerComesBackInTheNextFrame) {
  const std::string file = (folder.path() / "MiboPhoto_1.png").string();
  TestTempFolder::Write(file, "png");
  struct Case {
    const char* name;
    ShareSheet sheet;
    ShareResult answer;
    std::string target;
  };
  const Case cases[] = {
      {"a file, shared", ShareSheet().AddFile(file), ShareResult::Shared, "com.example.chat"},
      {"a title and a text, dismissed", ShareSheet().SetTitle("초대").SetText("친구해요!\nhttps://l.test/x"),
       ShareResult::NotShared, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::pair<ShareResult, std::string>> heard;
    // A copy, because the cases are const and SetCallback changes the sheet.
    ShareSheet sheet = c.sheet;
    ASSERT_TRUE(sheet.SetCallback([&](ShareResult r, std::string t) { heard.emplace(r, t); }).Share());
    const std::optional<ShareSheet> open = ShareSheetDriver::OpenSheet();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Files(), c.sheet.Files());
    EXPECT_EQ(open->Title(), c.sheet.Title());
    EXPECT_EQ(open->Text(), c.sheet.Text());
    ASSERT_TRUE(ShareSheetDriver::Answer(c.answer, c.target));
    EXPECT_FALSE(ShareSheetDriver::OpenSheet());
    // Closing and hearing are separate steps: the sheet is gone at once, the callback waits for a
    // frame.
    EXPECT_FALSE(heard);
    engine.Frames(1);
    // Comparing the optional with a pair also fails when nothing was heard.
    EXPECT_EQ(heard, std::make_pair(c.answer, c.target));
  }
}

TEST_F(ShareSheetTest, NothingToShareOrAMissingFileOpensNoSheet) {
  // A title alone is no content. The second sheet has a text that would do, so the missing file is
  // what refuses it.
  const struct {
    const char* name;
    ShareSheet sheet;
  } cases[] = {{"empty", ShareSheet().SetTitle("only a title")},
               {"missing file", ShareSheet().AddFile((folder.path() / "gone.png").string()).SetText("x")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.sheet.Share());
    EXPECT_FALSE(ShareSheetDriver::OpenSheet());
    EXPECT_FALSE(ShareSheetDriver::Answer(ShareResult::Shared));
  }
}

}  // namespace
}  // namespace Engine
