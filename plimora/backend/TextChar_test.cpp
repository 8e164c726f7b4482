/*
 * Runs TextChar through the JSON reader and writer as the member of a small record, the way server
 * records use it. One table covers accepted and refused inputs; a second test covers writing and
 * the conversion to a bool.
 */
#include "plimora/backend/TextChar.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"

namespace Plimora::Network {
namespace {

struct Flags {
  TextChar open;
};
PLIMORA_JSON_RECORD(Flags, open)

TEST(TextCharTest, OneLetterTextsReadAsTheirLetterAndNothingElseSneaksIn) {
  struct Case {
    const char* json;
    bool ok;
    char letter;
  };
  // An absent member keeps its default '\0' and the read still succeeds. The number 89 is the
  // ASCII code of 'Y', yet it is refused because the codec takes text or null.
  const Case cases[] = {{R"({"open":"Y"})", true, 'Y'},  {R"({"open":"N"})", true, 'N'},
                        {R"({"open":""})", true, '\0'},  {R"({"open":null})", true, '\0'},
                        {R"({})", true, '\0'},           {R"({"open":"YN"})", false, 0},
                        {R"({"open":89})", false, 0},    {R"({"open":true})", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Engine::Result<Flags> flags = Engine::Json::FromJson<Flags>(c.json);
    ASSERT_EQ(flags.ok(), c.ok);
    if (c.ok) {
      EXPECT_EQ(flags->open, c.letter);
    }
  }
}

TEST(TextCharTest, WritesBackAsTheOneLetterTextItCameFrom) {
  EXPECT_EQ(Engine::Json::ToJson(Flags{'Y'}), R"({"open":"Y"})");
  EXPECT_EQ(Engine::Json::ToJson(Flags{}), R"({"open":""})");
  EXPECT_TRUE(PlimoraDataBaseExtension::ToBool(Engine::Json::FromJson<Flags>(R"({"open":"Y"})")->open));
}

}  // namespace
}  // namespace Plimora::Network
