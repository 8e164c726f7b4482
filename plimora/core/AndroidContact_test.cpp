/*
 * Checks against a simulated phone that a picked contact arrives with the next main-thread frame,
 * and that a pick with no callback set delivers nothing.
 */
#include "plimora/core/AndroidContact.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/platform/NativePhone.h"

namespace Plimora {
namespace {

TEST(AndroidContact, ThePickedContactReachesTheMainThreadOnce) {
  Engine::TestEngine engine;
  AndroidContact contact;
  std::vector<std::pair<std::string, std::string>> picked;
  contact.StartContact([&](const std::string& name, const std::string& phone) { picked.emplace_back(name, phone); });
  ASSERT_TRUE(Engine::NativePhone::PickContact("홍길동", "01012345678"));
  EXPECT_TRUE(picked.empty()) << "not on the phone's thread";
  // The pick only queued the call; this frame runs it.
  engine.Frames(1);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], std::make_pair(std::string("홍길동"), std::string("01012345678")));

  // The same callback object answering again (a picker reopened without a new start) finds nothing.
  contact.StartContact(nullptr);
  // The null callback replaced the stored one, so this answer posts nothing and the count stays 1.
  Engine::NativePhone::PickContact("김철수", "01000000000");
  engine.Frames(1);
  EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
}  // namespace Plimora
