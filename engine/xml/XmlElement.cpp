/*
 * Answers each query by index into the shared flat node list, without copying names, attributes or
 * text. The references and views returned point into the tree, so they last only as long as it
 * does.
 */
#include "engine/xml/XmlElement.h"

#include "engine/xml/XmlTree.h"

namespace Engine {

const std::string& XmlElement::name() const { return tree_->nodes[index_].name; }

const std::vector<XmlAttribute>& XmlElement::attributes() const { return tree_->nodes[index_].attributes; }

std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const {
  for (const auto& [key, value] : attributes())
    if (key == name) return value;
  return std::nullopt;
}

std::string_view XmlElement::InnerText() const {
  const xml_detail::Node& n = tree_->nodes[index_];
  return std::string_view(tree_->text).substr(n.textBegin, n.textEnd - n.textBegin);
}

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> out;
  const int end = tree_->nodes[index_].end;
  // A child's `end` is the index of its next sibling, so grandchildren are skipped. With
  // `<a><b><c/></b><d/></a>` the steps are 1 (`b`, end 3), then 3 (`d`, end 4), and 4 stops the
  // loop.
  for (int child = index_ + 1; child < end; child = tree_->nodes[child].end) out.push_back(XmlElement(tree_, child));
  return out;
}

std::optional<XmlElement> XmlElement::FindFirst(std::string_view name) const {
  const int found = tree_->Find(index_ + 1, tree_->nodes[index_].end, name);
  if (found < 0) return std::nullopt;
  return XmlElement(tree_, found);
}

}  // namespace Engine
