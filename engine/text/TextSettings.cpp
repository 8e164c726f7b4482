/*
 * Holds one process-wide switch and a counter that rises only when the switch really changes;
 * ActiveFont() reads the switch before it asks for the default font.
 */
#include "engine/text/TextSettings.h"

#include "engine/core/Engine.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

struct State {
  bool useFont = false;
  std::uint64_t generation = 0;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

bool TextSettings::useFont() { return TheState().useFont; }

void TextSettings::SetUseFont(bool on) {
  // The static initialiser runs on the first call only, so the reset hook is registered once.
  static const bool hooked = (AddResetHook([] { SetUseFont(false); }), true);
  (void)hooked;
  State& s = TheState();
  if (s.useFont == on) return;
  s.useFont = on;
  ++s.generation;
  if (on) (void)Font::Default();  // says at once when there is none
}

const Font* TextSettings::ActiveFont() { return TheState().useFont ? Font::Default().get() : nullptr; }

std::uint64_t TextSettings::generation() { return TheState().generation; }

}  // namespace Engine
