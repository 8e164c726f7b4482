// MinimapToggleHandler: the overlay toggle that shows and hides the minimap; it is usable only while
// the minimap can be shown and always reads the minimap's state. Lives on the toggle's GameObject;
// main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Plimora::UI {

class MinimapToggleHandler : public Engine::Behaviour {
 public:
  MinimapToggleHandler() = default;
  MinimapToggleHandler(const MinimapToggleHandler& other) = default;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OnToggleChanged(bool isOn);

  Engine::Ref<Engine::Toggle> toggle;
  Engine::Ref<Engine::Image> image;
  Engine::EventHandle _handle = 0;
};

}  // namespace Plimora::UI
