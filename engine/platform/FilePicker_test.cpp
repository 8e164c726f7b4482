/*
 * Runs one pick to its end twice, once with a chosen file and once with a cancel, and checks the
 * busy state at each step. Between opening and answering it tries what must be refused: a second
 * pick, a wrong extension and a missing file. The callback's result is looked at before and after
 * one engine frame.
 */
#include "engine/platform/FilePicker.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/TestEngine.h"
#include "engine/platform/FilePickerDriver.h"
#include "engine/store/TestTempFolder.h"

namespace Engine {
namespace {

class FilePickerTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) {
    TestTempFolder::Write(folder.path() / name, "x");
    return (folder.path() / name).string();
  }
  TestEngine engine;
  TestTempFolder folder;
};

TEST_F(FilePickerTest, OffersOnlyExistingFilesOfTheAskedExtensionsAndAnswersInTheNextFrame) {
  // The upper-case extension shows that asking for "pdf" ignores case.
  const std::string pdf = File("guide.PDF"), png = File("photo.png");
  struct Case {
    const char* name;
    std::optional<std::string> picked;  // none: the user cancels
  };
  const Case cases[] = {{"a document", pdf}, {"cancelled", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Unset means the callback has not run; a cancel sets it to the empty text, so the two can be
    // told apart.
    std::optional<std::string> heard;
    ASSERT_TRUE(FilePicker::PickFile([&](std::string p) { heard = p; }, {"pdf"}));
    EXPECT_TRUE(FilePicker::IsFilePickerBusy());
    EXPECT_FALSE(FilePicker::PickFile([](std::string) { ADD_FAILURE(); }, {"pdf"})) << "one picker at a time";
    EXPECT_EQ(FilePickerDriver::OpenPick(), std::vector<std::string>{"pdf"});
    EXPECT_FALSE(FilePickerDriver::Pick(png)) << "not offered";
    EXPECT_FALSE(FilePickerDriver::Pick((folder.path() / "gone.pdf").string())) << "no such file";
    EXPECT_TRUE(FilePicker::IsFilePickerBusy());
    ASSERT_TRUE(c.picked ? FilePickerDriver::Pick(*c.picked) : FilePickerDriver::Cancel());
    EXPECT_FALSE(FilePicker::IsFilePickerBusy());
    // The picker is already free here, but the answer waits for the frame below.
    EXPECT_FALSE(heard);
    engine.Frames(1);
    EXPECT_EQ(heard, c.picked.value_or(""));
  }
  EXPECT_FALSE(FilePickerDriver::Cancel()) << "nothing is open";
}

}  // namespace
}  // namespace Engine
