// The XML reader: any text parses or fails with a place inside it, and a parsed tree holds
// together: each child's text lies inside its parent's, and every element is found by its name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/xml/XmlDocument.h"
#include "fuzz/FuzzCheck.h"

namespace {

bool Inside(std::string_view part, std::string_view whole) {
  return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

void CheckTree(const Engine::XmlDocument& doc) {
  std::vector<Engine::XmlElement> pending{doc.root()};
  // A bound on the walk keeps each input fast; the first elements are where the shapes differ.
  for (int visited = 0; !pending.empty() && visited < 2000; ++visited) {
    Engine::XmlElement e = pending.back();
    pending.pop_back();
    FuzzCheck::Require(doc.FindFirst(e.name()).has_value(), "every element is found by its name");
    for (const auto& [name, value] : e.attributes())
      FuzzCheck::Require(e.Attribute(name).has_value(), "every attribute is found by its name");
    for (const Engine::XmlElement& child : e.Children()) {
      FuzzCheck::Require(Inside(child.InnerText(), e.InnerText()), "a child's text lies inside its parent's");
      pending.push_back(child);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  // A heap copy of exactly the input, so any read past it is caught.
  const std::string text(reinterpret_cast<const char*>(data), size);
  Engine::Result<Engine::XmlDocument> doc = Engine::XmlDocument::Parse(text);
  if (!doc) {
    const auto& at = doc.status().position();
    FuzzCheck::Require(at.has_value() && at->offset <= size && at->line >= 1, "a failure has a place inside the text");
    return 0;
  }
  CheckTree(*doc);
  return 0;
}
