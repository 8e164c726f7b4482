/*
 * Parses XML with expat into a flat tree: a vector of nodes in document order and one string
 * holding the text of the whole document. Start and End keep a stack of open elements and record
 * each one's range of nodes and of text, so a subtree is a slice of both. Parse hands the finished
 * tree to a shared, constant pointer, from which root and FindFirst make their elements.
 */
#include "engine/xml/XmlDocument.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/xml/XmlTree.h"

namespace Engine {
namespace {

// Builds the flat tree from expat's callbacks; `open` holds the elements whose end tag is still due.
struct Builder {
  xml_detail::Tree tree;
  // Indexes into tree.nodes, not pointers, because the vector may move its nodes as it grows.
  std::vector<int> open;

  static void Start(void* self, const XML_Char* name, const XML_Char** attributes) {
    auto& b = *static_cast<Builder*>(self);
    xml_detail::Node node;
    node.name = name;
    // expat passes names and values in turn, ended by a null name.
    for (const XML_Char** a = attributes; a[0]; a += 2) node.attributes.emplace_back(a[0], a[1]);
    node.textBegin = b.tree.text.size();
    b.open.push_back(static_cast<int>(b.tree.nodes.size()));
    b.tree.nodes.push_back(std::move(node));
  }

  static void End(void* self, const XML_Char*) {
    auto& b = *static_cast<Builder*>(self);
    // For <a>x<b>y</b>z</a> the text is "xyz": a is node 0 with end 2 and text 0 to 3, b is node 1
    // with end 2 and text 1 to 2. An element's text thus includes that of its descendants.
    xml_detail::Node& node = b.tree.nodes[b.open.back()];
    node.end = static_cast<int>(b.tree.nodes.size());
    node.textEnd = b.tree.text.size();
    b.open.pop_back();
  }

  static void Text(void* self, const XML_Char* text, int length) {
    auto& b = *static_cast<Builder*>(self);
    // Text outside the root is only white space (expat refuses anything else); it belongs to nobody.
    if (!b.open.empty()) b.tree.text.append(text, static_cast<std::size_t>(length));
  }
};

struct ParserFree {
  void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

Status Failure(XML_Parser parser, std::string_view text) {
  const XML_Index at = XML_GetCurrentByteIndex(parser);
  // A negative index means expat has no position to give; the end of the text is reported then.
  const std::size_t offset = at < 0 ? text.size() : std::min(static_cast<std::size_t>(at), text.size());
  return Status(StatusCode::Malformed, XML_ErrorString(XML_GetErrorCode(parser)), SourcePosition::Locate(text, offset));
}

}  // namespace

Result<XmlDocument> XmlDocument::Parse(std::string_view text) {
  std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
  if (!parser) return Status(StatusCode::Internal, "the XML parser could not be made");
  Builder builder;
  XML_SetUserData(parser.get(), &builder);
  XML_SetElementHandler(parser.get(), &Builder::Start, &Builder::End);
  XML_SetCharacterDataHandler(parser.get(), &Builder::Text);

  // expat takes lengths as int; a longer text goes in pieces.
  std::size_t done = 0;
  // The body runs once even for empty text, so that expat gets its final call and reports the
  // missing root element.
  do {
    const std::size_t piece = std::min<std::size_t>(text.size() - done, INT_MAX);
    const bool last = done + piece == text.size();
    if (XML_Parse(parser.get(), text.data() + done, static_cast<int>(piece), last ? 1 : 0) != XML_STATUS_OK)
      return Failure(parser.get(), text);
    done += piece;
  } while (done < text.size());
  return XmlDocument(std::make_shared<const xml_detail::Tree>(std::move(builder.tree)));
}

// Node 0 is the root, since its start tag comes first; a successful parse guarantees that it
// exists. The element gets a plain pointer into the shared tree.
XmlElement XmlDocument::root() const { return XmlElement(tree_.get(), 0); }

std::optional<XmlElement> XmlDocument::FindFirst(std::string_view name) const {
  const int found = tree_->Find(0, static_cast<int>(tree_->nodes.size()), name);
  if (found < 0) return std::nullopt;
  return XmlElement(tree_.get(), found);
}

}  // namespace Engine
