// TextSettings: what UI texts are measured and drawn with: the installed Font, or the font-free
// fixed-advance model (the default, which layout tests rely on). The shipped client turns the font
// on; an engine reset for tests turns it off again. When the font is asked for but none is
// installed, ActiveFont() stays null and the reason is logged once. Main thread only.
//
//   Engine::TextSettings::SetUseFont(true);
//   if (const Engine::Font* font = Engine::TextSettings::ActiveFont()) ...
#pragma once

#include <cstdint>

namespace Engine {

class Font;

class TextSettings {
 public:
  static bool useFont();
  static void SetUseFont(bool on);
  // The font texts are measured with now, or null for the fixed-advance model.
  static const Font* ActiveFont();
  // Changes with every change of the setting, so measurements made before can be dropped.
  static std::uint64_t generation();
};

}  // namespace Engine
