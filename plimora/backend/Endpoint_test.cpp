/*
 * Runs a single operation against a scripted backend and checks how the reply's code ends it. Code
 * 200 yields the envelope; a refused code yields nothing or faults the task, and is logged or
 * handed to the callback as the Refusal says. Each test starts its task through the fixture's
 * Call, then drives it to its end with Await or TickUntil.
 */
#include "plimora/backend/Endpoint.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/NetworkException.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;

constexpr const char* kPath = "Account/SetNickname";

class EndpointTest : public BackendTest {
 protected:
  template <class OnError>
  Engine::Task<std::optional<PlimoraDataBase<>>> Call(OnError onError, Refusal refusal) {
    QueryParameters fields{{"nickname", "별명"}};
    return Endpoint::Call<PlimoraDataBase<>>(kPath, std::move(fields), std::nullopt, std::move(onError), refusal);
  }
};

TEST_F(EndpointTest, CodeTwoHundredHandsTheEnvelopeOn) {
  backend.Script(kPath, Reply::Envelope(200, "ok"));
  Engine::LogCapture log;
  // PassOn would turn a refusal into a throw, so a 200 mistaken for one could not pass unnoticed.
  std::optional<PlimoraDataBase<>> reply = Await(Call(OnErrorAction{}, Refusal::PassOn));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code, 200);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(EndpointTest, ARefusedCodeIsHandledInTheOperationsOwnWay) {
  // Scripted once, this reply answers all four calls of the loop below.
  backend.Script(kPath, Reply::Envelope(10109, "점검 중"));
  struct Case {
    const char* name;
    Refusal refusal;
    bool logged;
    bool thrown;
    bool calledBack;
  };
  const Case cases[] = {
      {"absorbed", Refusal::Absorb, true, false, false},
      {"passed on", Refusal::PassOn, true, true, false},
      {"to the callback", Refusal::ToCallback, false, false, true},
      {"logged, then to the callback", Refusal::LogToCallback, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture log;
    std::exception_ptr handed;
    auto task = Call(OnErrorWithException([&](std::exception_ptr e) { handed = e; }), c.refusal);
    // Drives the task without taking its result, so a fault can be examined before Result()
    // rethrows it.
    ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(log.Contains(LogType::Error, "[10109] : 점검 중"), c.logged);
    EXPECT_EQ(log.Count(LogType::Error), c.logged ? 1 : 0);
    EXPECT_EQ(task.IsFaulted(), c.thrown);
    EXPECT_EQ(handed != nullptr, c.calledBack);
    // A refusal arrives by one way at most: from the task when thrown, else from the callback.
    // "absorbed" leaves this null and skips the envelope checks.
    std::exception_ptr error = c.thrown ? task.Exception() : handed;
    if (error) {
      std::optional<PlimoraDataBase<>> envelope;
      ASSERT_TRUE(PlimoraExceptionExtensions::TryGetPlimoraError(error, envelope));
      EXPECT_EQ(envelope->code, 10109);
      EXPECT_EQ(envelope->message, "점검 중");
    }
    if (c.thrown) {
      EXPECT_THROW(task.Result(), NetworkException);
    } else {
      EXPECT_FALSE(task.Result());
    }
  }
}

TEST_F(EndpointTest, APlainCallbackHearsARefusalHandedToIt) {
  backend.Script(kPath, Reply::Envelope(10110, "duplicate sign-in"));
  int calls = 0;
  // The callback having run, the await still ends normally with an empty reply.
  EXPECT_FALSE(Await(Call(OnErrorAction([&] { ++calls; }), Refusal::ToCallback)));
  EXPECT_EQ(calls, 1);
}

TEST_F(EndpointTest, AFailedExchangeIsNotLoggedTwice) {
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  Engine::LogCapture log;
  // Even under PassOn a lost network yields an empty reply instead of throwing, with one error
  // line in total.
  EXPECT_FALSE(Await(Call(OnErrorAction{}, Refusal::PassOn)));
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

}  // namespace
}  // namespace Plimora::Network
