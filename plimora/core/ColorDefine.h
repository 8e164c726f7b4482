// ColorDefine: the fixed colours of the editors' selection outline and of the chat keywords, and the
// marker colours of road-education input errors. A read-only table; any thread.
//
//   outline->SetColor(placeable ? Plimora::ColorDefine::Moveablecolor : Plimora::ColorDefine::MoveDisableColor);
//   marker->SetColor(Plimora::ColorDefine::InputErrorColor(errorIndex));
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"

namespace Plimora {

class ColorDefine {
 public:
  // An editable object's outline in its normal state.
  static constexpr Engine::Color HighlightColor{4.0f / 255.0f, 207.0f / 255.0f, 1.0f, 1.0f};
  // The outline while the object may not be placed where it is.
  static constexpr Engine::Color MoveDisableColor{1.0f, 0.0f, 0.0f, 1.0f};
  // The outline while it may be placed; also of editable doors and cell spaces.
  static constexpr Engine::Color Moveablecolor{0.0f, 0.962264f, 0.0f, 1.0f};
  static constexpr Engine::Color ChatKeywordSelect{49.0f / 255.0f, 104.0f / 255.0f, 233.0f / 255.0f, 1.0f};
  static constexpr Engine::Color ChatKeywordDefault{86.0f / 255.0f, 136.0f / 255.0f, 1.0f, 1.0f};
  static constexpr Engine::Color ChatKeywordDisable{158.0f / 255.0f, 182.0f / 255.0f, 239.0f / 255.0f, 1.0f};

  static constexpr std::array<std::string_view, 7> RNS_InpErr_Colors = {"#FFFFFF", "#FFF564", "#FFAB2D", "#FF9FFC",
                                                                        "#D571FF", "#FF7A7A", "#8F5B5B"};

  // The marker colour of an input error: its entry in RNS_InpErr_Colors, or opaque red for an index
  // outside the list or an entry that does not parse.
  static Engine::Color InputErrorColor(int errorIndex);
};

}  // namespace Plimora
