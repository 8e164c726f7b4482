// Category: the kind of event a mission task counts, named by a type code (what reports carry) and a
// display name. Reports name it by text; an absent category matches only an absent text. A data
// asset held by std::shared_ptr; main thread only.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/assets/DataAsset.h"

namespace Plimora {

class Category : public Engine::DataAsset {
 public:
  std::string _typeCode;
  std::string _displayName;

  const std::string& TypeCode() const { return _typeCode; }
  const std::string& DisplayName() const { return _displayName; }

  // Same concrete kind and type code.
  friend bool operator==(const Category& a, const Category& b) {
    return typeid(a) == typeid(b) && a._typeCode == b._typeCode;
  }
  // The text names the category by type code or by display name.
  static bool Matches(const Category* category, const std::optional<std::string>& text) {
    if (!category || !text) return !category && !text;
    return *text == category->_typeCode || *text == category->_displayName;
  }
};

}  // namespace Plimora
