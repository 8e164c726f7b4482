// ControllerManager: the controller-layout panel that the settings open, and the stored layout,
// 0 to 3, that the overlay lays itself out by. The panel shows the stored layout, stores the chosen
// one on confirm and asks the overlay's groups to lay out again; any of its three buttons destroys
// it. Owned by its GameObject (a copy of Template()); main thread only.
//
//   Engine::Instantiate(Plimora::ControllerManager::Template());
//   if (Plimora::ControllerManager::GetControllerType() == 3) MirrorButtons();
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Plimora {

class ControllerManager : public Engine::Behaviour {
 public:
  enum class Types : std::int32_t { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3 };

  static constexpr std::string_view kControllerTypeKey = "ControllerType";
  static constexpr const char* kBlueprint = "_Local/Blueprints/UI/Canvas/ControllerUI";

  // Set on the template.
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::Button> cancelButton;
  Engine::Ref<Engine::Button> confirmButton;
  // One per layout, in layout order.
  std::vector<Engine::Ref<Engine::Toggle>> toggles;
  // The toggle last switched on by the user; the template presets one.
  Engine::Ref<Engine::Toggle> selectedToggle;

  ControllerManager() = default;
  ControllerManager(const ControllerManager& other) = default;

  // The value stored under "ControllerType"; 0 when none is stored.
  static std::int32_t GetControllerType();
  // The stored layout to lay out by: a value outside the four layouts (an older -1) counts as the
  // first, so no control is left without a size.
  static std::int32_t LayoutIndex();
  // The panel's template, registered on first use.
  static Engine::GameObject* Template();
  static void BuildTemplate(Engine::GameObject& root);

  void Start() override;
  // Stores the index of selectedToggle, the toggle switched on last (the one shown at opening
  // included; -1 when it is none of them), and re-lays out the overlay's groups that exist.
  void SetControllerType();

 private:
  void Close();
};

}  // namespace Plimora
