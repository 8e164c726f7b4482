/*
 * Makes the app's calls through NativeActivity, plays the phone through NativePhone and compares
 * what each side saw. The recording listeners note the thread they were called on, so the tests
 * can tell the phone's thread from their own. An answer has been delivered when the NativePhone
 * call returns, so the results are read directly, without running a frame.
 */
#include "engine/platform/NativeActivity.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/core/TestEngine.h"
#include "engine/platform/NativePhone.h"

namespace Engine {
namespace {

// Records what the phone reports and on which thread.
struct RecordingListener : PermissionListener {
  // Held while the phone's thread writes. The test reads the fields without it, after the
  // answering call has joined that thread.
  std::mutex mutex;
  std::vector<std::pair<std::string, int>> results;
  int completes = 0;
  std::thread::id thread;

  void onPermissionResult(const std::string& permission, int grantResult) override {
    std::lock_guard lock(mutex);
    results.emplace_back(permission, grantResult);
    thread = std::this_thread::get_id();
  }
  void onRequestComplete() override {
    std::lock_guard lock(mutex);
    ++completes;
  }
};

// Has no mutex: PickContact joins the phone's thread before it returns, so the test reads after
// the write is done.
struct RecordingContact : ContactCallback {
  std::vector<std::pair<std::string, std::string>> picked;
  std::thread::id thread;
  void onContactSelected(const std::string& name, const std::string& phone) override {
    picked.emplace_back(name, phone);
    thread = std::this_thread::get_id();
  }
};

class NativeActivityTest : public ::testing::Test {
 protected:
  TestEngine engine;
};

TEST_F(NativeActivityTest, ThePhoneAnswersTheNewestPermissionRequestOnItsOwnThread) {
  auto first = std::make_shared<RecordingListener>();
  auto second = std::make_shared<RecordingListener>();
  // With no listener stored, the answer returns false before it starts a thread.
  EXPECT_FALSE(NativePhone::AnswerPermissions({{"android.permission.CAMERA", 0}})) << "nothing was asked";
  NativeActivity::requestPermissions(first);
  NativeActivity::requestPermissions(second);
  EXPECT_EQ(NativePhone::PermissionRequestCount(), 2);

  // With complete false the listener stays stored, so the next answer reaches the same one. The
  // two results add up in order, and onRequestComplete runs once, after the second.
  ASSERT_TRUE(NativePhone::AnswerPermissions({{"android.permission.CAMERA", 0}}, /*complete=*/false));
  EXPECT_TRUE(NativePhone::HasPendingPermissionRequest()) << "an unfinished answer keeps the request open";
  ASSERT_TRUE(NativePhone::AnswerPermissions({{"android.permission.RECORD_AUDIO", -1}}));
  EXPECT_FALSE(NativePhone::HasPendingPermissionRequest());

  EXPECT_TRUE(first->results.empty()) << "a replaced listener hears nothing";
  const std::vector<std::pair<std::string, int>> expected = {{"android.permission.CAMERA", 0},
                                                             {"android.permission.RECORD_AUDIO", -1}};
  EXPECT_EQ(second->results, expected);
  EXPECT_EQ(second->completes, 1);
  // The id was noted on a thread that has since ended. It cannot be a reused id of the test's
  // thread, which was running all the while.
  EXPECT_NE(second->thread, std::this_thread::get_id());
}

TEST_F(NativeActivityTest, TheContactPickerAnswersOnceOnThePhonesThread) {
  auto callback = std::make_shared<RecordingContact>();
  NativeActivity::selectContact(callback);
  EXPECT_TRUE(NativePhone::HasOpenContactPicker());
  ASSERT_TRUE(NativePhone::PickContact("홍길동", "01012345678"));
  // The first pick moved the callback out of the state, so this one finds none and the count below
  // stays at 1.
  EXPECT_FALSE(NativePhone::PickContact("두번째", "01000000000")) << "the picker closed with the first pick";
  ASSERT_EQ(callback->picked.size(), 1u);
  EXPECT_EQ(callback->picked[0], std::make_pair(std::string("홍길동"), std::string("01012345678")));
  EXPECT_NE(callback->thread, std::this_thread::get_id());
}

TEST_F(NativeActivityTest, RecordsMessagesAndAddressesAndReportsTheDevice) {
  NativeActivity::sendSms("", "초대합니다");
  NativeActivity::openURL("market://details?id=com.nq.plimora");
  ASSERT_EQ(NativePhone::SentSms().size(), 1u);
  EXPECT_EQ(NativePhone::SentSms()[0].phoneNo, "");
  EXPECT_EQ(NativePhone::SentSms()[0].text, "초대합니다");
  EXPECT_EQ(NativePhone::OpenedUrls(), std::vector<std::string>{"market://details?id=com.nq.plimora"});

  EXPECT_FALSE(NativeActivity::isRequesting());
  NativePhone::SetRequesting(true);
  EXPECT_TRUE(NativeActivity::isRequesting());

  NativePhone::SetReleaseVersion("8.1.0");
  // The text is already set here; the platform test in releaseVersion hides it until the switch to
  // Android below.
  EXPECT_EQ(NativeActivity::releaseVersion(), std::nullopt) << "a Linux player has no Android release";
  Application::SetPlatform(RuntimePlatform::Android);
  EXPECT_EQ(NativeActivity::releaseVersion(), "8.1.0");
  Application::SetPlatform(RuntimePlatform::LinuxPlayer);
}

TEST_F(NativeActivityTest, AnEngineResetForgetsEverythingThePhoneHeld) {
  NativeActivity::requestPermissions(std::make_shared<RecordingListener>());
  NativeActivity::selectContact(std::make_shared<RecordingContact>());
  NativeActivity::sendSms("01012345678", "x");
  NativePhone::SetRequesting(true);
  // Resets in the middle of the test, while the state still holds what was set above, so the
  // checks below see the values being cleared.
  ResetForTests();
  EXPECT_FALSE(NativePhone::HasPendingPermissionRequest());
  EXPECT_FALSE(NativePhone::HasOpenContactPicker());
  EXPECT_TRUE(NativePhone::SentSms().empty());
  EXPECT_FALSE(NativeActivity::isRequesting());
  EXPECT_EQ(NativePhone::PermissionRequestCount(), 0);
}

}  // namespace
}  // namespace Engine
