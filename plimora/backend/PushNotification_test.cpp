#include "plimora/backend/PushNotification.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

TEST(PushNotificationItemTest, TheKindIsReadFromItsDigitsAndAnythingUnlistedIsANotice) {
  struct Case {
    OptionalText code;
    PushMessageType type;
  };
  const Case cases[] = {{"0913", PushMessageType::RequestChangedPlace},
                        {"901", PushMessageType::InviteFamily},
                        {"0920", PushMessageType::MiboFeed},
                        {"0900", PushMessageType::PlimoraNotify},
                        {"0921", PushMessageType::PlimoraNotify},
                        {"0950", PushMessageType::PlimoraNotify},
                        {"999", PushMessageType::PlimoraNotify},
                        {"", PushMessageType::PlimoraNotify},
                        {std::nullopt, PushMessageType::PlimoraNotify},
                        {"invite", PushMessageType::PlimoraNotify}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.value_or("(null)"));
    PushNotificationItem item;
    item.pushMessageTypeCode = c.code;
    EXPECT_EQ(item.pushMessageType(), c.type);
  }
}

TEST(PushNotificationItemTest, OnlyYMarksAMessageRead) {
  const std::pair<OptionalText, bool> cases[] = {
      {"Y", true}, {"N", false}, {"y", false}, {"", false}, {std::nullopt, false}};
  for (const auto& [readYn, read] : cases) {
    PushNotificationItem item;
    item.pushMessageReadYn = readYn;
    EXPECT_EQ(item.pushMessageReadBool(), read) << readYn.value_or("(null)");
  }
}

}  // namespace
}  // namespace Plimora::Network
