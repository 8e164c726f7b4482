// MiboFarmSeedPanelUI: the seed choice of a free soil: coffee always, each fruit only while the user
// holds one of its seeds (the count shown, a disabled overlay at 0). Bound to one soil each time it
// opens; choosing plants there and closes the panel. Owned by its GameObject inside the farm; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/games/MiboFarmTreeType.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class MiboFarm;
class Soil;

class MiboFarmSeedPanelUI : public Engine::Behaviour {
 public:
  Engine::Ref<UI::NotificationPanel> _root;
  Engine::Ref<Engine::Button> _coffeeSeedButton;
  Engine::Ref<Engine::Button> _appleSeedButton;
  Engine::Ref<Engine::Text> _appleSeedCount;
  Engine::Ref<Engine::GameObject> _appleButtonDisabledObject;
  Engine::Ref<Engine::Button> _grapeSeedButton;
  Engine::Ref<Engine::Text> _grapeSeedCount;
  Engine::Ref<Engine::GameObject> _grapeButtonDisabledObject;
  Engine::Ref<Engine::Button> _peachSeedButton;
  Engine::Ref<Engine::Text> _peachSeedCount;
  Engine::Ref<Engine::GameObject> _peachButtonDisabledObject;

  MiboFarmSeedPanelUI() = default;
  MiboFarmSeedPanelUI(const MiboFarmSeedPanelUI& other) = default;

  // Binds the buttons to that soil, refreshes the counts and opens the panel.
  void ActivateButtons(Soil& soil);
  // Binds without showing.
  void Init(Soil& soil);
  void UpdateSeedCount();
  void DeactivateButtons();
  MiboFarm* Farm() const;

  void Awake() override;

 private:
  void BindSeedButton(Engine::Button* button, Soil& soil, MiboFarmTreeType type);

  Engine::Ref<MiboFarm> _miboFarm;
};

}  // namespace Plimora
