// PetUICategoryPanel: the pet HUD's two tabs (tricks, interaction) and its photo button. A pet that
// is not strolling can be looked at but not played with: every control is off then. Showing the
// interaction tab reports menu usage "2222". Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "plimora/companions/PetInteractionPanel.h"

namespace Plimora {

class PetUICategoryPanel : public Engine::Behaviour {
 public:
  static constexpr const char* kInteractionMenuCode = "2222";

  // Set on the template.
  Engine::Ref<Engine::GameObject> actionPanel;
  Engine::Ref<PetInteractionPanel> interactionPanel;
  Engine::Ref<Engine::Toggle> actionToggle;
  Engine::Ref<Engine::Toggle> interactionToggle;
  Engine::Ref<Engine::Button> photoButton;

  Engine::Event<> onClickPhotoButton;

  PetUICategoryPanel() = default;
  PetUICategoryPanel(const PetUICategoryPanel& other);

  void Awake() override;
  // The action tab when isOn, else the interaction tab; every control enabled exactly when isOn.
  void Init(bool isOn);
  void OnClickActionToggle(bool isOn);
  void OnClickinteractionToggle(bool isOn);
};

}  // namespace Plimora
