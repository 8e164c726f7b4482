/*
 * Drives the permission request, the SMS composer, the version parsing and quitting against a
 * simulated phone and a frame loop stepped by hand. NativePhone plays the phone's answers and
 * records what it was sent. A callback posted by an answer runs only when engine.Frames advances
 * the loop, so the tests check the state before and after a frame.
 */
#include "plimora/core/NativeUtility.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/platform/NativePhone.h"

namespace Plimora {
namespace {

using Engine::NativePhone;

constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kCamera = "android.permission.CAMERA";

class NativeUtilityTest : public ::testing::Test {
 protected:
  // As the start scene waits: -1 while pending, then 1 or 0.
  int permissionGranted = -1;
  // Counted apart from the result, because a second call with the same value would not show in
  // permissionGranted.
  int calls = 0;
  std::function<void(bool)> Store() {
    return [this](bool granted) {
      ++calls;
      permissionGranted = granted ? 1 : 0;
    };
  }
  // A tenth of a second per frame, so seconds times 10 gives the number of frames in the timeout
  // tests.
  Engine::TestEngine engine{1.0 / 10};
};

// Each case mixes in a camera answer with the opposite result, so taking the wrong permission's
// answer would fail the test.
TEST_F(NativeUtilityTest, OnlyTheStorageWriteAnswerEndsTheWaitAndItArrivesOnTheMainThread) {
  struct Case {
    const char* name;
    NativePhone::PermissionResults results;
    int expected;
  };
  const Case cases[] = {
      {"granted", {{kCamera, -1}, {kStorage, 0}}, 1},
      {"refused", {{kStorage, -1}, {kCamera, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    permissionGranted = -1;
    calls = 0;
    NativeUtility::RequestPermissions(Store());
    // The request is left open, so the result can come only from the storage answer and not from
    // the end of the request.
    ASSERT_TRUE(NativePhone::AnswerPermissions(c.results, /*complete=*/false));
    EXPECT_EQ(permissionGranted, -1) << "the phone's thread only hands the answer over";
    engine.Frames(1);
    EXPECT_EQ(permissionGranted, c.expected);
    // A second storage answer, this time also completing the request; neither may reach the
    // callback.
    NativePhone::AnswerPermissions({{kStorage, 0}});
    engine.Frames(1);
    EXPECT_EQ(calls, 1) << "the callback is forgotten after the first storage answer";
  }
}

// A granted camera permission must not count as a storage grant, and the end of the request
// without a storage answer must count as refused.
TEST_F(NativeUtilityTest, OtherPermissionsLeaveTheCallerWaitingUntilTheRequestEnds) {
  NativeUtility::RequestPermissions(Store());
  NativePhone::AnswerPermissions({{kCamera, 0}}, /*complete=*/false);
  engine.Frames(2);
  EXPECT_EQ(permissionGranted, -1);
  // A newer phone finishes the request without ever asking for storage writes.
  NativePhone::AnswerPermissions({{"android.permission.READ_MEDIA_IMAGES", 0}});
  // The end of the request is posted like an answer, so it too needs a frame to arrive.
  engine.Frames(1);
  EXPECT_EQ(permissionGranted, 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(NativeUtilityTest, APhoneThatNeverAnswersEndsTheWaitAfterTheTimeout) {
  Engine::LogCapture log;
  NativeUtility::RequestPermissions(Store());
  // 30 * 10 - 5 = 295 frames, or 29.5 seconds: just short of the timeout.
  engine.Frames(static_cast<int>(NativeUtility::kPermissionTimeoutSeconds * 10) - 5);
  EXPECT_EQ(permissionGranted, -1);
  // Ten more frames make 30.5 seconds, past the timeout.
  engine.Frames(10);
  EXPECT_EQ(permissionGranted, 0);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no storage-write answer"));
  NativePhone::AnswerPermissions({{kStorage, 0}});
  engine.Frames(1);
  EXPECT_EQ(calls, 1) << "a late answer finds the callback gone";
}

// Two requests are made before the phone answers, so the first listener is replaced while its
// callback is still pending.
TEST_F(NativeUtilityTest, ANewerRequestReplacesTheListenerSoOnlyItsCallbackRuns) {
  int first = 0;
  NativeUtility::RequestPermissions([&](bool) { ++first; });
  NativeUtility::RequestPermissions(Store());
  NativePhone::AnswerPermissions({{kStorage, 0}});
  // 305 frames outlast the timeouts of both requests, so a timer still tied to the first listener
  // would show up in the counts.
  engine.Frames(static_cast<int>(NativeUtility::kPermissionTimeoutSeconds * 10) + 5);
  EXPECT_EQ(first, 0) << "neither the answer nor the first request's time-out reaches it";
  EXPECT_EQ(permissionGranted, 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(NativeUtilityTest, SendSmsPassesOnlyWellFormedNumbers) {
  struct Case {
    const char* given;
    const char* passed;
  };
  // The refused ones fail, in order, on hyphens, on 8 digits (one too few), on 14 digits (one too
  // many), on a three-digit prefix, and on having no digits. The composer still opens for them,
  // with an empty number.
  const Case cases[] = {
      {"+82 1012345678", "+82 1012345678"}, {"+821012345678", "+821012345678"}, {"01012345678", "01012345678"},
      {"010-1234-5678", ""},                {"12345678", ""},                    {"12345678901234", ""},
      {"+123 1012345678", ""},              {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    NativeUtility::SendSms(c.given, "초대");
    ASSERT_FALSE(NativePhone::SentSms().empty());
    EXPECT_EQ(NativePhone::SentSms().back().phoneNo, c.passed);
    EXPECT_EQ(NativePhone::SentSms().back().text, "초대");
  }
}

TEST_F(NativeUtilityTest, TheMajorPlatformVersionIsTheReleaseTextBeforeTheFirstDot) {
  struct Case {
    std::optional<std::string> release;
    std::optional<int> major;
  };
  // "12." passes because only the text before the dot is parsed; "beta" and the empty text hold no
  // number, and the last case has no release text at all.
  const Case cases[] = {
      {"8.1.0", 8}, {"13", 13}, {"12.", 12}, {"beta", std::nullopt}, {"", std::nullopt}, {std::nullopt, std::nullopt},
  };
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release.value_or("(none)"));
    NativePhone::SetReleaseVersion(c.release);
    EXPECT_EQ(NativeUtility::MajorPlatformVersion(), c.major);
  }
  // A release text is set here as well, so the missing result comes from the platform and not from
  // missing text.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
  NativePhone::SetReleaseVersion("13");
  Engine::LogCapture log;
  EXPECT_EQ(NativeUtility::MajorPlatformVersion(), std::nullopt);
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Not Android"));
}

// Quit only raises a request that the frame loop reads; the test itself goes on running.
TEST_F(NativeUtilityTest, QuitAsksTheFrameLoopToStop) {
  EXPECT_FALSE(Engine::Application::quitRequested());
  NativeUtility::Quit();
  EXPECT_TRUE(Engine::Application::quitRequested());
}

}  // namespace
}  // namespace Plimora
