// SoilInteraction: planting at a free soil: while the player stands at it, its two buttons open the
// farm's seed panel for this soil; walking away hides them and closes the panel. Nothing for a guest.
// A planted soil turns its collider off, so the picker no longer offers it. Owned by the soil's
// GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class MiboFarmTreeManager;
class Soil;

class SoilInteraction : public InteractionBase {
 public:
  Engine::Ref<Engine::Button> _panelActivator1;
  Engine::Ref<Engine::Button> _panelActivator2;

  SoilInteraction() = default;
  SoilInteraction(const SoilInteraction& other)
      : InteractionBase(other), _panelActivator1(other._panelActivator1), _panelActivator2(other._panelActivator2) {}

  Soil* OwnerSoil() const { return _ownerSoil.get(); }

  void Awake() override;
  void OnStartInteraction() override;
  void OnFinshInteraction() override;

 private:
  void ShowActivators(bool shown);

  Engine::Ref<MiboFarmTreeManager> _farmManager;
  Engine::Ref<Soil> _ownerSoil;
};

}  // namespace Plimora
