// The storage behind XmlDocument and XmlElement: elements flat in document order, each knowing
// where its subtree ends, and one text buffer in which an element's inner text is one range.
// Flat, so that no walk over a deeply nested document recurses. Internal to engine/xml.
#pragma once

#include <string>
#include <vector>

#include "engine/xml/XmlElement.h"

namespace Engine::xml_detail {

struct Node {
  std::string name;
  std::vector<XmlAttribute> attributes;
  int end = 0;  // one past the last element of the subtree
  std::size_t textBegin = 0, textEnd = 0;
};

struct Tree {
  std::vector<Node> nodes;
  std::string text;

  // The first element of this name in [from, to), or -1.
  int Find(int from, int to, std::string_view name) const {
    for (int i = from; i < to; ++i)
      if (nodes[i].name == name) return i;
    return -1;
  }
};

}  // namespace Engine::xml_detail
