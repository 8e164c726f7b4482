/*
 * Holds documents to what the tree does: the same texts go to Json::Parse, to JsonDocument::Parse
 * and straight to the event parser, and have to be taken or refused alike. Further tests walk
 * nodes, look up members by key and keep several documents alive at once. Nodes read their
 * document's tape in place, so each test holds the document for as long as it uses its nodes.
 */
#include "engine/json/JsonDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/json/Json.h"

namespace Engine {
namespace {

// The check covers explicit construction as well, which leaves ToValue as the way used here to get
// a tree from a node.
static_assert(!std::is_constructible_v<JsonValue, JsonNode>, "a node must never turn into a tree unasked");

// Levels counts containers only: Deep(2, true) gives {"a":{"a":1}}.
std::string Deep(int levels, bool objects) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += objects ? "{\"a\":" : "[";
  text += "1";
  for (int i = 0; i < levels; ++i) text += objects ? "}" : "]";
  return text;
}

// A list of objects past what the thread's parser keeps, so that it takes the way of large texts, ended
// by tail.
std::string Large(std::string_view tail) {
  std::string text = "[";
  // 1 << 20 is kKeptCapacity in JsonDocument.cpp, and the two have to change together. The loop
  // stops with a comma at the end, so a valid tail has to bring one more value and the closing
  // bracket.
  while (text.size() < (std::size_t{1} << 20) + 1) {
    text += R"({"name":"광장 \"입구\" \u00e9","n":-12,"x":0.25,"on":true,"none":null,"list":[1,2.5e3,[]]},)";
  }
  text += tail;
  return text;
}

// Both ways of laying out a document take and refuse what the tree does, with the same status, and
// what they take reads back as the same tree.
TEST(JsonDocument, AcceptsAndRefusesExactlyWhatTheTreeDoes) {
  using namespace std::string_literals;
  // The s suffix keeps NUL bytes in the text; built from a plain literal, "{}\0" would end at the
  // NUL and become "{}". The depth limit is tried from both sides, at kMaxDepth and one past it,
  // for arrays and for objects.
  const std::string cases[] = {
      R"({"zeta":1,"alpha":[true,false,null,"x"],"mid":{"b":2.5,"a":-3}})",
      "\xef\xbb\xbf{\"bom\":1}",
      " \t\r\n[1] \n",
      R"({"a":1,"b":2,"a":[3]})",
      R"(["\u0000", "\ud83d\ude00", "\ud1a0\ud070", "tab\tescaped\\t"])",
      "[-0, 0, 1.0, 1E2, 0.1, -9223372036854775808, 18446744073709551615, 1e-400]",
      "[18446744073709551616, -9223372036854775809, 123456789012345678901234567890]",
      "\"text\"",
      "{}",
      "[]",
      "",
      " ",
      "[1,]",
      "{\"a\" 1}",
      "{} x",
      "{}\0"s,
      "[\"a\0b\"]"s,
      "\"\x01\"",
      "\"\xff\"",
      "\"\xc0\xaf\"",
      "\"\\ud800\"",
      "\"\\x\"",
      "[1e400]",
      "[01]",
      "[-]",
      "{\"a\":[1,{\"b\":tru}]}",
      "{\"a\":\"cut",
      "[1",
      Deep(Json::kMaxDepth, false),
      Deep(Json::kMaxDepth, true),
      Deep(Json::kMaxDepth + 1, false),
      Deep(Json::kMaxDepth + 1, true),
      Large("{}]"),
      Large("{\"a\":\"cut"),
  };
  for (const std::string& text : cases) {
    // Cut short because the large texts run past a megabyte.
    SCOPED_TRACE(text.substr(0, 60));
    Result<JsonValue> tree = Json::Parse(text);
    Result<JsonDocument> fast = JsonDocument::Parse(text);
    Result<JsonDocument> events = JsonDocument::TEST_ParseByEvents(text);
    ASSERT_EQ(fast.ok(), tree.ok()) << fast.status().ToString();
    ASSERT_EQ(events.ok(), tree.ok()) << events.status().ToString();
    if (tree) {
      // Comparing dumps checks the order of members as well as their values.
      EXPECT_EQ(Json::Dump(fast->Root().ToValue()), Json::Dump(*tree));
      EXPECT_EQ(Json::Dump(events->Root().ToValue()), Json::Dump(*tree));
    } else {
      EXPECT_EQ(fast.status().ToString(), tree.status().ToString());
      EXPECT_EQ(events.status().ToString(), tree.status().ToString());
    }
  }
}

TEST(JsonDocument, NodesWalkTheTapeOfBothWays) {
  const std::string text = R"({"list":[1,-2,3.5,"s",[],{}],"empty":{},"n":null,"t":true,"big":18446744073709551615})";
  for (bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "events");
    Result<JsonDocument> doc = fast ? JsonDocument::Parse(text) : JsonDocument::TEST_ParseByEvents(text);
    ASSERT_TRUE(doc);
    JsonNode root = doc->Root();
    ASSERT_TRUE(root.is_object());
    // Counts this level only; the six items of list add nothing.
    EXPECT_EQ(root.Count(), 5u);
    std::string keys;
    for (JsonNode::Member m : root.members()) keys += std::string(m.key) + ",";
    EXPECT_EQ(keys, "list,empty,n,t,big,");
    JsonNode list = (*root.members().begin()).value;
    ASSERT_TRUE(list.is_array());
    EXPECT_EQ(list.Count(), 6u);
    std::string kinds;
    for (JsonNode item : list.items()) kinds += std::string(item.KindName()) + ",";
    EXPECT_EQ(kinds, "integer,integer,number,string,array,object,");
    // Each step has to pass one whole element, whatever room it takes on the tape.
    auto it = list.items().begin();
    EXPECT_EQ((*it).Int64(), 1);
    EXPECT_EQ((*++it).Int64(), -2);
    EXPECT_EQ((*++it).Double(), 3.5);
    EXPECT_EQ((*++it).String(), "s");
    EXPECT_EQ((*++it).Count(), 0u);
    for (JsonNode::Member m : root.members()) {
      // The keys looked for in this loop are in the list compared above, so no check is skipped
      // for want of its member.
      if (m.key == "big") {
        EXPECT_EQ(m.value.Uint64(), 18446744073709551615u);
      }
      if (m.key == "t") {
        EXPECT_TRUE(m.value.is_boolean() && m.value.Bool());
      }
      if (m.key == "empty") {
        EXPECT_TRUE(m.value.is_object() && m.value.Count() == 0);
      }
    }
  }
}

TEST(JsonDocument, ANullViewIsRefusedAsAnEmptyText) {
  // This view has a null pointer, while "" points at a terminator; both have to end in the same
  // message.
  Result<JsonDocument> none = JsonDocument::Parse(std::string_view());
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.status().ToString(), Json::Parse("").status().ToString());
}

TEST(JsonDocument, FindSeesTheMemberTheTreeKeeps) {
  // The repeated key also changes kind, from integer to string, so the two members cannot be mixed
  // up.
  Result<JsonDocument> doc = JsonDocument::Parse(R"({"code":1,"x":{},"code":"200"})");
  ASSERT_TRUE(doc);
  JsonNode::Lookup code = doc->Root().Find("code");
  ASSERT_TRUE(code);
  EXPECT_EQ(code.value.String(), "200");
  EXPECT_FALSE(doc->Root().Find("Code"));
  JsonNode::Lookup x = doc->Root().Find("x");
  ASSERT_TRUE(x);
  // The object x is empty, and the search must stop at its end and not run on into the root's
  // second code.
  EXPECT_FALSE(x.value.Find("code"));
  Result<JsonDocument> list = JsonDocument::Parse(R"(["code"])");
  ASSERT_TRUE(list);
  // In an array "code" is an element and not a key.
  EXPECT_FALSE(list->Root().Find("code"));
}

TEST(JsonDocument, DocumentsParsedInsideAReadKeepTheirOwnTape) {
  Result<JsonDocument> outer = JsonDocument::Parse(R"({"inner":"[1,2]"})");
  ASSERT_TRUE(outer);
  JsonNode inner = (*outer->Root().members().begin()).value;
  {
    // The outer document still holds the thread's parser, so this parse has to make its own;
    // sharing it would overwrite the string being read.
    Result<JsonDocument> nested = JsonDocument::Parse(inner.String());
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->Root().Count(), 2u);
    std::string big = "[" + std::string(2 << 20, ' ') + "7]";  // past what the thread's parser keeps
    Result<JsonDocument> large = JsonDocument::Parse(big);
    ASSERT_TRUE(large);
    EXPECT_EQ((*large->Root().items().begin()).Int64(), 7);
  }
  // Read after both inner documents are gone, to show that neither parsing nor freeing them
  // disturbed the outer one.
  EXPECT_EQ(inner.String(), "[1,2]");
  EXPECT_EQ(Json::Dump(outer->Root().ToValue()), R"({"inner":"[1,2]"})");
}

}  // namespace
}  // namespace Engine
