/*
 * Plays the phone's side through PermissionDriver and checks what listeners hear and what the
 * service keeps. Each test makes a request, gives an answer where a dialog is open, and runs
 * frames so that the answer arrives.
 */
#include "plimora/session/SessionMicrophonePermission.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/platform/Permission.h"
#include "engine/platform/PermissionDriver.h"

namespace Plimora {
namespace {

using Result = Engine::PermissionResult;
const std::string kMic(Engine::Permission::kMicrophone);

class SessionMicrophonePermissionTest : public ::testing::Test {
 protected:
  void SetUp() override { Listen(); }
  void TearDown() override { SessionMicrophonePermission::MicrophonePermissionCallback().Remove(handle); }
  // Called again after an engine reset, which clears the event and the subscription with it; told
  // is emptied so that each case starts from nothing.
  void Listen() {
    told.clear();
    handle = SessionMicrophonePermission::MicrophonePermissionCallback().Add([this](bool v) { told.push_back(v); });
  }
  SessionMicrophonePermission& Permission() { return *SessionMicrophonePermission::Instance(); }
  Engine::TestEngine engine;
  Engine::EventHandle handle = 0;
  std::vector<bool> told;
};

TEST_F(SessionMicrophonePermissionTest, EveryAnswerIsToldThenKept) {
  struct Case {
    const char* name;
    std::optional<Result> answer;  // none: granted before the request
    bool granted;
  };
  const Case cases[] = {{"granted before", std::nullopt, true},
                        {"granted", Result::Granted, true},
                        {"denied", Result::Denied, false},
                        {"denied for good", Result::DeniedAndDontAskAgain, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetForTests();  // a fresh phone and service for each answer
    Listen();
    if (!c.answer) Engine::PermissionDriver::SetState(kMic, Result::Granted);
    Permission().RequestPermission();
    // Only a request that opened a dialog is still under way here; "granted before" has already
    // been settled inside the call.
    EXPECT_EQ(Permission().IsRequesting(), c.answer.has_value());
    if (c.answer) {
      ASSERT_EQ(Engine::PermissionDriver::OpenDialogs(), std::vector<std::string>{kMic});
      EXPECT_TRUE(told.empty()) << "nothing is known before the user answers";
      Engine::PermissionDriver::Answer(kMic, *c.answer);
      engine.Frames(2);
    }
    // Comparing the whole vector also catches an answer told twice.
    EXPECT_EQ(told, std::vector<bool>{c.granted});
    EXPECT_EQ(Permission().HasPermission(), c.granted);
    EXPECT_FALSE(Permission().IsRequesting());
  }
}

TEST_F(SessionMicrophonePermissionTest, TheSameAnswerAgainIsToldAgain) {
  Engine::PermissionDriver::SetState(kMic, Result::Granted);
  Permission().RequestPermission();
  Permission().RequestPermission();
  EXPECT_EQ(told, (std::vector<bool>{true, true}));
}

TEST_F(SessionMicrophonePermissionTest, AnAnswerAfterTheServiceWentReachesNobody) {
  Permission().RequestPermission();
  // The service goes while its dialog is open. The fixture stays subscribed, as the event is
  // process-wide, so an empty told shows that the answer itself was dropped.
  SessionMicrophonePermission::CleanUpInstance();
  engine.Frames(1);
  Engine::PermissionDriver::Answer(kMic, Result::Granted);
  engine.Frames(2);
  EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace Plimora
