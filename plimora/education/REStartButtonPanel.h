// REStartButtonPanel: the education start panel that the lobby puts into its start area: the button
// that leads to the class list. Its template ships in the default bundle. So far the button and the
// panel's showing; the animated preview player beside the button comes with the education towns'
// own work. Owned by its GameObject; main thread only.
//
//   auto* panel = Engine::Instantiate(template, root)->GetComponent<REStartButtonPanel>();
//   panel->button->onClick.AddListener(...);
//   panel->Show();
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora {

class REStartButtonPanel : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Blueprints/NewBlueprints/UI/RoadEducation/RoadEducationStartButtonPanel";

  // Set on the template.
  Engine::Ref<Engine::Button> button;

  REStartButtonPanel() = default;
  REStartButtonPanel(const REStartButtonPanel& other) = default;

  void Show() { gameObject()->SetActive(true); }

  // The panel under root: the start button in the middle; the panel starts hidden.
  static void BuildInto(Engine::GameObject& root);
  static void RegisterTemplate();
};

}  // namespace Plimora
