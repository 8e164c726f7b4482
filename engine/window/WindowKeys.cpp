/*
 * Maps SDL key codes to KeyCode: letters and digits by their distance from the first of their run,
 * other keys through a table. Keys outside both come back as KeyCode::None, which WindowInput::Key
 * ignores.
 */
#include "engine/window/WindowKeys.h"

#include <SDL.h>

namespace Engine {
namespace {

KeyCode Offset(KeyCode first, std::int32_t steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

}  // namespace

KeyCode WindowKeys::FromSdl(std::int32_t sdlKey) {
  // Relies on KeyCode listing A to Z without gaps, as SDL does: SDLK_q is 16 past SDLK_a, so it
  // gives A + 16 = Q.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return Offset(KeyCode::A, sdlKey - SDLK_a);
  // The digit row only, with the same need for an unbroken run; keypad digits have codes of their
  // own and end up as None.
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return Offset(KeyCode::Alpha0, sdlKey - SDLK_0);
  switch (sdlKey) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_F1: return KeyCode::F1;
    default: return KeyCode::None;
  }
}

}  // namespace Engine
