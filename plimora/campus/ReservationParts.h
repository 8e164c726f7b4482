// ReservationParts: pieces the meeting-room reservation templates share: a button with a normal and a
// highlighted look, and a click bound to a component that may be gone by then. Blueprint builders
// only; main thread.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
}

namespace Plimora::UI {
class HighlightButton;
}

namespace Plimora::ReservationParts {

// The button on root, its normal and highlighted looks as children; the look changes only when told.
UI::HighlightButton* HighlightRoot(Engine::GameObject& root, Engine::Color normal, Engine::Color highlight);

template <class T, class Base>
void OnClick(Engine::Button* button, T* target, void (Base::*action)()) {
  button->onClick.AddPersistentListener([target = Engine::Ref<T>(target), action] {
    if (target) (target.get()->*action)();
  });
}

}  // namespace Plimora::ReservationParts
