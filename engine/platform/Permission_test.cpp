/*
 * Plays app and user in turn: a request opens a dialog, the driver answers it, and a run frame
 * delivers the callback. The tests read both ends, the list of open dialogs and the answer the
 * callback noted. The first covers each result and the request that follows it; the second covers
 * several permissions and repeated asks.
 */
#include "engine/platform/Permission.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/core/TestEngine.h"
#include "engine/platform/PermissionDriver.h"

namespace Engine {
namespace {

class PermissionTest : public ::testing::Test {
 protected:
  // Asks for the microphone; the answer lands in `heard` on the thread it arrives on.
  void Ask() {
    Permission::RequestUserPermission(std::string(Permission::kMicrophone),
                                      [this](const std::string& name, PermissionResult result) {
                                        EXPECT_EQ(name, Permission::kMicrophone);
                                        heard = result;
                                        // Noted so the test can tell the main thread from the
                                        // phone's thread that gives the answer.
                                        thread = std::this_thread::get_id();
                                      });
  }
  TestEngine engine;
  std::optional<PermissionResult> heard;
  std::thread::id thread;
};

TEST_F(PermissionTest, TheUsersAnswerReachesTheAppOnTheMainThreadAndTheNextRequestFollowsWhatThePhoneKept) {
  struct Case {
    PermissionResult answer;
    bool grantedAfter;
    bool nextRequestOpensADialog;  // only a plain refusal may be asked again
  };
  const Case cases[] = {{PermissionResult::Granted, true, false},
                        {PermissionResult::Denied, false, true},
                        {PermissionResult::DeniedAndDontAskAgain, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PermissionResultName(c.answer));
    // Drops the remembered answer; otherwise the Granted of the first case would keep the second
    // from opening a dialog.
    ResetForTests();
    heard.reset();
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::kMicrophone));
    Ask();
    ASSERT_EQ(PermissionDriver::OpenDialogs(), std::vector<std::string>{std::string(Permission::kMicrophone)});
    EXPECT_FALSE(PermissionDriver::Answer(std::string(Permission::kGalleryWriteImages), c.answer))
        << "no dialog of another permission is open";
    ASSERT_TRUE(PermissionDriver::Answer(std::string(Permission::kMicrophone), c.answer));
    EXPECT_FALSE(heard) << "the answer waits for the next frame";
    engine.Frames(1);
    EXPECT_EQ(heard, c.answer);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(Permission::HasUserAuthorizedPermission(Permission::kMicrophone), c.grantedAfter);

    // Emptied again so that a value found after the second request can come only from that
    // request.
    heard.reset();
    Ask();
    EXPECT_EQ(PermissionDriver::OpenDialogs().size(), c.nextRequestOpensADialog ? 1u : 0u);
    engine.Frames(1);
    // After Denied the new dialog is still open and nothing is heard; after the other two the kept
    // result arrives with this frame.
    EXPECT_EQ(heard.has_value(), !c.nextRequestOpensADialog);
    if (heard) {
      EXPECT_EQ(*heard, c.answer) << "a kept answer comes without a dialog";
    }
  }
}

TEST_F(PermissionTest, PermissionsAreKeptApartAndAPresetStateIsWhatThePhoneAnswers) {
  // The preset acts as a remembered grant, with no request made first.
  PermissionDriver::SetState(std::string(Permission::kGalleryWriteVideos), PermissionResult::Granted);
  EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::kGalleryWriteVideos));
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::kGalleryWriteImages));

  Ask();
  Ask();
  // Equal names are not merged: each ask stays a dialog of its own.
  EXPECT_EQ(PermissionDriver::OpenDialogs().size(), 2u);
  int answers = 0;
  Permission::RequestUserPermission(std::string(Permission::kGalleryWriteVideos),
                                    [&](const std::string&, PermissionResult r) {
                                      EXPECT_EQ(r, PermissionResult::Granted);
                                      ++answers;
                                    });
  EXPECT_EQ(PermissionDriver::OpenDialogs().size(), 2u) << "a granted permission shows no dialog";
  ASSERT_TRUE(PermissionDriver::Answer(std::string(Permission::kMicrophone), PermissionResult::Denied));
  EXPECT_TRUE(PermissionDriver::OpenDialogs().empty()) << "one answer closes both dialogs of the name";
  engine.Frames(1);
  // The grant was queued by the request itself, so it needed no driver answer, just the frame.
  EXPECT_EQ(answers, 1);
  // Both microphone callbacks write the same field, so this shows the result but not how many ran.
  EXPECT_EQ(heard, PermissionResult::Denied);
}

}  // namespace
}  // namespace Engine
