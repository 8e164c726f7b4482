// InterestSelectUI: the owner's picker of the town's like object: one toggle per kind in code order
// (each previews its object), the select button that saves the kind (reporting the mission first)
// and the close button. A child panel of the town's like controller, only shown and hidden; main
// thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/social/InterestType.h"

namespace Plimora {

class InterestSelectUI : public Engine::Behaviour {
 public:
  // Set on the template; contentsArea holds the toggles and their group.
  Engine::Ref<Engine::Button> selectButton, closeButton;
  Engine::Ref<Engine::GameObject> contentsArea;
  Engine::Ref<MissionInteraction> missionInteraction;

  // True for a saved choice, false for a preview; the kind's index (code - 6501).
  std::function<void(bool, int)> OnSelectObject;
  std::function<void()> OnClosed;

  InterestSelectUI() = default;
  InterestSelectUI(const InterestSelectUI& other);

  InterestType SelectedType() const { return selecedType; }

  void Start() override;
  void Show(int activeObjectIdx);
  void Close();
  // The select button's work; ends with the picker closed.
  Engine::Task<> Confirm();

 private:
  void FindToggles();

  std::vector<Engine::Ref<Engine::Toggle>> toggles;
  InterestType selecedType = InterestType::None;
};

}  // namespace Plimora
