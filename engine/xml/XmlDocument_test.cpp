/*
 * Parses short literal XML texts and checks the elements, attributes and inner texts that come
 * out, or the error and the place it names. Tests of good input go through one helper, which
 * reports a failed parse and still hands back a document; the failure tests call Parse themselves
 * and look at the status. Two tables hold the input and the expected result side by side, so a new
 * case is one more row.
 */
#include "engine/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

// The check is EXPECT because gtest's ASSERT macros return without a value and so cannot be used
// in a function that returns one. After a failed parse the caller gets an `<empty/>` document and
// runs on, so later failures in that test may only follow from this one.
XmlDocument Parsed(std::string_view text) {
  Result<XmlDocument> doc = XmlDocument::Parse(text);
  EXPECT_TRUE(doc.ok()) << doc.status().ToString();
  return doc.ok() ? *doc : *XmlDocument::Parse("<empty/>");
}

TEST(XmlDocument, ReadsTextsOfWellFormedDocuments) {
  struct Case {
    const char* xml;
    const char* element;
    const char* innerText;
  };
  // The `b` row shows a nested range: the root's text is "abcd", and `b` sees only "bc" of it. In
  // the row with `\r\n`, XML's line-end rule turns the pair into a single `\n`.
  const Case cases[] = {
      {"<r>plain</r>", "r", "plain"},
      {"<r>&lt;tag&gt; &amp; &#x41;&#66; &apos;&quot;</r>", "r", "<tag> & AB '\""},
      {"<r>pre<![CDATA[<not> & a tag]]>post</r>", "r", "pre<not> & a tagpost"},
      {"<!DOCTYPE r [<!ENTITY who \"world\">]><r>hello &who;</r>", "r", "hello world"},
      {"<r>a<!-- dropped --><b>b<c>c</c></b>d<?pi dropped?></r>", "r", "abcd"},
      {"<r>a<b>b<c>c</c></b>d</r>", "b", "bc"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<x><serviceId>{NE-A:값}</serviceId></x>\n", "serviceId",
       "{NE-A:값}"},
      {"<r>\r\nline</r>", "r", "\nline"},
      {"<r><e/></r>", "e", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    XmlDocument doc = Parsed(c.xml);
    std::optional<XmlElement> e = doc.FindFirst(c.element);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->name(), c.element);
    EXPECT_EQ(e->InnerText(), c.innerText);
  }
}

TEST(XmlDocument, FindsTheFirstElementOfANameInDocumentOrder) {
  XmlDocument doc = Parsed("<a><b><c id='1'>one</c></b><c id='2'>two</c><d><c id='3'/></d></a>");
  EXPECT_EQ(doc.root().name(), "a");
  EXPECT_EQ(doc.FindFirst("a")->name(), "a");  // the root counts
  // Document order beats depth: the `c` inside `b` starts before the `c` directly under the root,
  // so id 1 wins.
  EXPECT_EQ(doc.FindFirst("c")->Attribute("id"), "1");
  EXPECT_FALSE(doc.FindFirst("z").has_value());

  std::vector<XmlElement> children = doc.root().Children();
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0].name(), "b");
  EXPECT_EQ(children[1].Attribute("id"), "2");
  EXPECT_EQ(children[2].name(), "d");
  // Below an element: its own subtree only, itself excluded.
  EXPECT_EQ(children[2].FindFirst("c")->Attribute("id"), "3");
  EXPECT_FALSE(children[1].FindFirst("c").has_value());
  EXPECT_TRUE(children[1].Children().empty());
}

TEST(XmlDocument, KeepsAttributesInOrderWithEntitiesReplaced) {
  // The names are out of alphabetical order on purpose of the check below, which compares the
  // whole list in order. The line feed is written as `&#10;` because XML turns a literal one in an
  // attribute value into a space.
  XmlDocument doc = Parsed("<r z=\"a &amp; b\" a='&quot;q&quot;' m=\"&#x3C;&#10;\" empty=''/>");
  const std::vector<XmlAttribute> expected = {{"z", "a & b"}, {"a", "\"q\""}, {"m", "<\n"}, {"empty", ""}};
  EXPECT_EQ(doc.root().attributes(), expected);
  EXPECT_EQ(doc.root().Attribute("empty"), "");
  EXPECT_FALSE(doc.root().Attribute("Z").has_value());  // names are case-sensitive
}

TEST(XmlDocument, ElementsOutliveTheResultTheyCameFrom) {
  std::optional<XmlElement> item;
  XmlDocument kept = Parsed("<r/>");
  {
    XmlDocument doc = Parsed("<r><item k='v'>text</item></r>");
    item = doc.FindFirst("item");
    // This copy is what keeps `item` usable: an element holds a plain pointer to the tree, and
    // `doc` is gone at the end of the block.
    kept = doc;
  }
  EXPECT_EQ(item->InnerText(), "text");
  EXPECT_EQ(item->Attribute("k"), "v");
}

TEST(XmlDocument, ReadsDeepNestingWithoutRecursion) {
  const int depth = 100000;
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<n>";
  xml += "<leaf>x</leaf>";
  for (int i = 0; i < depth; ++i) xml += "</n>";
  XmlDocument doc = Parsed(xml);
  ASSERT_TRUE(doc.FindFirst("leaf").has_value());
  EXPECT_EQ(doc.root().InnerText(), "x");
  EXPECT_EQ(doc.root().Children().size(), 1u);
}

TEST(XmlDocument, MalformedTextFailsWithItsPosition) {
  struct Case {
    const char* xml;
    int line, column;
    const char* message;
  };
  // Lines and columns count from 1. In the duplicate row column 12 is the second `x`, not the
  // start of the tag; in the row with text before the root, column 7 is the `<` after "text".
  const Case cases[] = {
      {"", 1, 1, "no element found"},
      {"   ", 1, 4, "no element found"},
      {"<a><b></a>", 1, 9, "mismatched tag"},  // at the name of the end tag
      {"<a>\n  <b x='1' x='2'/>\n</a>", 2, 12, "duplicate attribute"},
      {"<a>\n&nope;</a>", 2, 1, "undefined entity"},
      {"<a></a>\n<b/>", 2, 1, "junk after document element"},
      {"<a>\n<b>\n", 3, 1, "no element found"},
      {"<a x=1/>", 1, 6, "not well-formed (invalid token)"},
      {"\n\n  text<a/>", 3, 7, "not well-formed (invalid token)"},
      {"<a>&#0;</a>", 1, 4, "reference to invalid character number"},
      {"<a>\xff</a>", 1, 4, "not well-formed (invalid token)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    Result<XmlDocument> doc = XmlDocument::Parse(c.xml);
    ASSERT_FALSE(doc.ok());
    EXPECT_EQ(doc.status().code(), StatusCode::Malformed);
    EXPECT_EQ(doc.status().message(), c.message);
    ASSERT_TRUE(doc.status().position().has_value());
    EXPECT_EQ(doc.status().position()->line, c.line);
    EXPECT_EQ(doc.status().position()->column, c.column);
  }
}

TEST(XmlDocument, ANulByteInsideTheTextIsMalformed) {
  // The length is passed because the constructor taking only a pointer would stop at the NUL. The
  // offset counts from 0: `<a>x` fills 0 to 3, so the NUL is at 4.
  const std::string xml("<a>x\0y</a>", 10);
  Result<XmlDocument> doc = XmlDocument::Parse(xml);
  ASSERT_FALSE(doc.ok());
  EXPECT_EQ(doc.status().position()->offset, 4u);
}

}  // namespace
}  // namespace Engine
