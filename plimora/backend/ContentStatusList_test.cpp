/*
 * Checks the lookup of a switch by number and the reading of its flag, on lists built in memory by
 * a small helper.
 */
#include "plimora/backend/ContentStatusList.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

ContentStatus Switch(std::int32_t seqNo, OptionalText activationYn, std::string name = {}) {
  ContentStatus status;
  status.contentStatusSeqNo = seqNo;
  status.contentActivationYn = std::move(activationYn);
  status.contentName = std::move(name);
  return status;
}

TEST(ContentStatusListTest, ASwitchIsFoundByItsNumberAndAMissingOneIsNull) {
  // Number 1 stands twice, with different names, so the test can tell that the first one wins.
  ContentStatusList list{{Switch(2, "Y", "farm"), Switch(1, "N", "events"), Switch(1, "Y", "again")}};
  ASSERT_TRUE(list.GetContentStatus(2));
  EXPECT_EQ(list.GetContentStatus(2)->contentName, "farm");
  EXPECT_EQ(list.GetContentStatus(1)->contentName, "events");
  EXPECT_EQ(list.GetContentStatus(3), nullptr);
  // An empty list gives null as well.
  EXPECT_EQ(ContentStatusList{}.GetContentStatus(1), nullptr);
}

TEST(ContentStatusListTest, OnlyYSwitchesOn) {
  EXPECT_TRUE(Switch(1, "Y").contentActivation());
  EXPECT_FALSE(Switch(1, "N").contentActivation());
  // Empty and null texts are separate cases, and both read as off.
  EXPECT_FALSE(Switch(1, "").contentActivation());
  EXPECT_FALSE(Switch(1, std::nullopt).contentActivation());
}

}  // namespace
}  // namespace Plimora::Network
