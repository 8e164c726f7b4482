// StyleManager: the style set a home is built in and the resource root of its tiles. One belongs to
// the home manager, which sets the style "01" when it wakes. A value type; main thread.
//
//   ZARARezaz::StyleManager style;
//   style.SetStyleType("01");
//   std::string wall = style.GetStyleRoot() + std::string(ZARARezaz::StyleResources::INNER_WALL);
#pragma once

#include <string>

namespace ZARARezaz {

class StyleManager {
 public:
  std::string STYLE_TYPE;

  void SetStyleType(std::string type) { STYLE_TYPE = std::move(type); }
  const std::string& GetStyleType() const { return STYLE_TYPE; }
  // "StyleSet/" + style + "/": for "01" the root "StyleSet/01/" (Constants::RESOURCES_TILESET).
  std::string GetStyleRoot() const { return "StyleSet/" + STYLE_TYPE + "/"; }
};

}  // namespace ZARARezaz
