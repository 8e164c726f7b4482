// DwellprintZone: the town zone where the twin-home mascot waits and whose "Dwellprint" action
// button opens the twin-home flow. So far what the first-visit tutorial asks of it: switching its
// trigger on and sending the mascot off; the flow behind the button comes with the twin homes' own
// work. Owned by its GameObject in the town; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Plimora {

class DwellprintZone : public Engine::Behaviour {
 public:
  static constexpr const char* kActionButtonName = "Dwellprint";

  // Set on the template.
  Engine::Ref<Engine::Collider> _col;
  Engine::Ref<Engine::GameObject> _mole;
  Engine::Ref<Engine::GameObject> _guide;

  DwellprintZone() = default;
  DwellprintZone(const DwellprintZone& other) = default;

  void ActivateCol() {
    if (_col) _col->SetEnabled(true);
  }
  // The mascot leaves with its bubble and the zone's action button.
  void DisappearMole();
};

}  // namespace Plimora
