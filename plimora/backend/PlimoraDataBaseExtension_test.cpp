#include "plimora/backend/PlimoraDataBaseExtension.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

TEST(PlimoraDataBaseExtensionTest, YesNoTextsAreTrueOnlyForAnUpperCaseY) {
  struct Case {
    OptionalText text;
    bool defaultValue;
    bool expected;
  };
  const Case cases[] = {
      {"Y", false, true},          {"y", true, false},         {"N", true, false},     {"", true, true},
      {std::nullopt, true, true}, {std::nullopt, false, false}, {"YES", false, false}, {" Y", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("(null)") + (c.defaultValue ? " default true" : " default false"));
    EXPECT_EQ(PlimoraDataBaseExtension::StringToBool(c.text, c.defaultValue), c.expected);
  }
  EXPECT_EQ(PlimoraDataBaseExtension::BoolToString(false), "N");
  EXPECT_EQ(PlimoraDataBaseExtension::BoolToString(true), "Y");
  EXPECT_TRUE(PlimoraDataBaseExtension::ToBool('Y'));
  EXPECT_FALSE(PlimoraDataBaseExtension::ToBool('y'));
  EXPECT_EQ(PlimoraDataBaseExtension::ToChar(false), 'N');
  EXPECT_TRUE(PlimoraDataBaseExtension::IsValid(200));
  EXPECT_FALSE(PlimoraDataBaseExtension::IsValid(201));
}

}  // namespace
}  // namespace Plimora::Network
