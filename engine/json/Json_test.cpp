/*
 * Pins JSON handling from both ends: what Json::Parse accepts or refuses, and the exact text
 * Json::Dump writes. Refused input is judged through the Status in the Result, by its code,
 * position or message. The escaping test also parses its own output again, so a writer that
 * produces invalid JSON fails there even if the expected text was changed with it.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

// The member names are deliberately out of alphabetical order, at both levels, so an object that
// sorts its keys would fail.
TEST(Json, KeepsMemberOrderThroughParseAndDump) {
  const std::string text = R"({"zeta":1,"alpha":[true,null,"x"],"mid":{"b":2.5,"a":-3}})";
  Result<JsonValue> tree = Json::Parse(text);
  ASSERT_TRUE(tree) << tree.status().ToString();
  EXPECT_EQ(Json::Dump(*tree), text);
  EXPECT_EQ(Json::Dump(*tree, JsonFormat::Indented),
            "{\n  \"zeta\": 1,\n  \"alpha\": [\n    true,\n    null,\n    \"x\"\n  ],\n"
            "  \"mid\": {\n    \"b\": 2.5,\n    \"a\": -3\n  }\n}");
  // Empty objects and arrays stay on one line even when indented.
  EXPECT_EQ(Json::Dump(Json::Parse("[{},[],{\"e\":[]}]").value(), JsonFormat::Indented),
            "[\n  {},\n  [],\n  {\n    \"e\": []\n  }\n]");
  (*tree)["first"] = "added last";
  // A sorting object would place "first" between "alpha" and "mid" instead of at the end.
  EXPECT_TRUE(Json::Dump(*tree).ends_with(R"("first":"added last"})"));
}

TEST(Json, ReportsSyntaxErrorsAtTheOffendingByte) {
  struct Case {
    const char* text;
    std::size_t offset;
    int line, column;
    const char* says;
  } cases[] = {
      {"", 0, 1, 1, "unexpected end of input"},         {"[1,]", 3, 1, 4, "unexpected ']'"},
      {"{\"a\":\n  tru}", 11, 2, 6, "invalid literal"}, {"{} x", 3, 1, 4, "expected end of input"},
      {"[1", 2, 1, 3, "unexpected end of input"},       {"{\"a\" 1}", 5, 1, 6, "expected ':'"},
      {"\"\xff\"", 1, 1, 2, "ill-formed UTF-8"},        {"<html>", 0, 1, 1, "invalid literal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<JsonValue> tree = Json::Parse(c.text);
    ASSERT_FALSE(tree);
    const Status& s = tree.status();
    EXPECT_EQ(s.code(), StatusCode::Malformed);
    // Must stop the test on failure, because the position is dereferenced next.
    ASSERT_TRUE(s.position());
    EXPECT_EQ(*s.position(), (SourcePosition{c.offset, c.line, c.column}));
    EXPECT_NE(s.message().find(c.says), std::string::npos) << s.message();
    // The library's own exception prefix must not reach the message.
    EXPECT_EQ(s.message().find("json.exception"), std::string::npos) << s.message();
  }
}

TEST(Json, ErrorTextsNeverRepeatTheInput) {
  // The \n is a real line break inside a JSON string, which JSON forbids, so the error arises just
  // after the secret text has been read.
  Result<JsonValue> tree = Json::Parse("{\"token\":\"secret-abc\n\"}");
  ASSERT_FALSE(tree);
  EXPECT_EQ(tree.status().ToString().find("secret"), std::string::npos) << tree.status().ToString();
}

TEST(Json, RefusesNestingBeyondTheLimit) {
  // Exactly kMaxDepth nested arrays still parse; the extra pair added below goes one level too
  // deep.
  std::string deep(Json::kMaxDepth, '[');
  deep += std::string(Json::kMaxDepth, ']');
  EXPECT_TRUE(Json::Parse(deep));
  Result<JsonValue> tooDeep = Json::Parse("[" + deep + "]");
  ASSERT_FALSE(tooDeep);
  EXPECT_EQ(tooDeep.status().code(), StatusCode::Malformed);
}

TEST(Json, KoreanTextStaysUtf8AndEscapesAreDecoded) {
  Result<JsonValue> tree = Json::Parse(R"({"msg":"\ud1a0\ud070이 만료되었습니다.","emoji":"\ud83d\ude00"})");
  ASSERT_TRUE(tree);
  EXPECT_EQ(*Json::Find(*tree, "msg"), "토큰이 만료되었습니다.");
  EXPECT_EQ(Json::Dump(*tree), R"({"msg":"토큰이 만료되었습니다.","emoji":"😀"})");
}

TEST(Json, DumpEscapesWhatJsonNeedsAndReplacesBytesThatAreNotUtf8) {
  // Some literals are split after a hex escape because the next letter would be taken as a further
  // hex digit, as with \xff before b.
  struct Case {
    std::string text;
    const char* json;
  } cases[] = {
      {"quote\" back\\ slash/", R"("quote\" back\\ slash/")"},
      {"\b\f\n\r\t\x01\x1f\x7f", R"("\b\f\n\r\t\u0001\u001f)"
                                 "\x7f\""},
      {"a\xff"
       "b",
       "\"a\xef\xbf\xbd"
       "b\""},
      {"\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\""},                  // overlong
      {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},  // surrogate
      {"\xea\xb0", "\"\xef\xbf\xbd\xef\xbf\xbd\""},                  // cut short
      {"가\xf0\x9f\x98\x80", "\"가\xf0\x9f\x98\x80\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string json = Json::Dump(JsonValue(c.text));
    EXPECT_EQ(json, c.json);
    Result<JsonValue> back = Json::Parse(json);
    ASSERT_TRUE(back) << "always valid JSON";
  }
  // The shortest form wins, so 0.0001 becomes 1e-04, while -0.0 and 100.0 keep a fraction so that
  // they read back as floats. The largest unsigned 64-bit value must come through without turning
  // into a double.
  EXPECT_EQ(Json::Dump(Json::Parse("[1e20,-0.0,100.0,0.0001,18446744073709551615,-5]").value()),
            "[1e+20,-0.0,100.0,1e-04,18446744073709551615,-5]");
}

TEST(Json, FindLooksOnlyIntoObjects) {
  JsonValue tree = Json::Parse(R"({"a":{"b":1},"list":[1]})").value();
  ASSERT_NE(Json::Find(tree, "a"), nullptr);
  EXPECT_EQ(*Json::Find(*Json::Find(tree, "a"), "b"), 1);
  // "b" exists only inside "a": the search does not descend.
  EXPECT_EQ(Json::Find(tree, "b"), nullptr);
  // A numeric text is not taken as an array index.
  EXPECT_EQ(Json::Find(*Json::Find(tree, "list"), "0"), nullptr);
}

}  // namespace
}  // namespace Engine
