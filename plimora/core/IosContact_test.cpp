/*
 * Sends two results from another thread and checks that only the first arrives, and only with the
 * next frame.
 */
#include "plimora/core/IosContact.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

TEST(IosContact, TheNativeResultReachesTheStoredCallbackOnceOnTheMainThread) {
  Engine::TestEngine engine;
  int calls = 0;
  std::string got;
  IosContact::StartContact([&](const std::string& name, const std::string& phoneNo) {
    ++calls;
    got = name + "/" + phoneNo;
  });
  std::thread phone([] {
    IosContact::onContactResult("홍길동", "01012345678");
    IosContact::onContactResult("again", "0");
  });
  phone.join();
  // The call is merely queued when the thread ends, so nothing has run yet; the frame below
  // delivers it.
  EXPECT_EQ(calls, 0);
  engine.Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, "홍길동/01012345678");
}

}  // namespace
}  // namespace Plimora
