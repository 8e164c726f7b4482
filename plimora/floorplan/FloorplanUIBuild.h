// FloorplanUIBuild: the binding of template buttons to the floor-plan screens' handlers: a
// persistent listener, copied into every instance, that calls the handler while the component lives.
// Main thread only.
//
//   FloorplanUIBuild::Bind(backButton, screen, [](SelectApartUI& s) { s.OnClickBackBtn(); });
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora::FloorplanUIBuild {

template <class Component, class Handler>
void Bind(Engine::Button* button, Component* component, Handler handler) {
  button->onClick.AddPersistentListener([self = Engine::Ref<Component>(component), handler] {
    if (self) handler(*self.get());
  });
}

}  // namespace Plimora::FloorplanUIBuild
