// XmlDocument: a whole XML text read into memory by expat: the root element and every element below
// it, in document order. Immutable once parsed; copies share one tree, any thread may read it.
// Internal DTD entities are expanded, external ones are never fetched.
//
//   Engine::Result<Engine::XmlDocument> doc = Engine::XmlDocument::Parse(body);
//   if (!doc) return doc.status();                    // "malformed at line 3, column 7 ..."
//   if (auto id = doc->FindFirst("serviceId")) Use(id->InnerText());
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/xml/XmlElement.h"

namespace Engine {

class XmlDocument {
 public:
  // Not well-formed text is Malformed, with expat's message and the place it stopped at (line
  // and column counted as SourcePosition::Locate counts them).
  static Result<XmlDocument> Parse(std::string_view text);

  XmlElement root() const;
  // The first element of this name anywhere, the root included, in document order.
  std::optional<XmlElement> FindFirst(std::string_view name) const;

 private:
  explicit XmlDocument(std::shared_ptr<const xml_detail::Tree> tree) : tree_(std::move(tree)) {}

  std::shared_ptr<const xml_detail::Tree> tree_;
};

}  // namespace Engine
