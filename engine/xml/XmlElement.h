// XmlElement: one element of a parsed XmlDocument, a small view (name, attributes, the text inside,
// its children) that stays valid while any copy of its document lives. Any thread that holds the
// document; the view never changes it.
//
//   Engine::XmlElement item = doc->root().Children()[0];
//   std::optional<std::string_view> id = item.Attribute("id");
//   std::string_view text = item.InnerText();   // every text below it, markup dropped
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

namespace xml_detail {
struct Tree;
}

using XmlAttribute = std::pair<std::string, std::string>;

class XmlElement {
 public:
  const std::string& name() const;
  // In the order the start tag gives them, entities already replaced.
  const std::vector<XmlAttribute>& attributes() const;
  std::optional<std::string_view> Attribute(std::string_view name) const;
  // The character data of this element and all below it in document order (CDATA included,
  // entities replaced, tags and comments dropped).
  std::string_view InnerText() const;
  std::vector<XmlElement> Children() const;
  // The first element of this name below this one, in document order.
  std::optional<XmlElement> FindFirst(std::string_view name) const;

 private:
  friend class XmlDocument;
  XmlElement(const xml_detail::Tree* tree, int index) : tree_(tree), index_(index) {}

  const xml_detail::Tree* tree_;
  int index_;
};

}  // namespace Engine
