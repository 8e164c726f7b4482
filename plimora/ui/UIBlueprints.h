// UIBlueprints: the built-in UI templates, written as blueprint builders: the UI manager's canvas,
// the popups of the UI system data, the toasts, the dialog box, the fade panel, and the built-in UI
// system data that lists them. Registered once per engine lifetime (again after a test resets the
// engine); scenes that place the older PopupUI build it with BuildPopupUI. Main thread only.
//
//   Plimora::UI::UIBlueprints::EnsureRegistered();
//   Engine::GameObject* toast = Engine::Resources::Load<Engine::GameObject>(UIBlueprints::kWhiteToast);
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"

namespace Engine {
class RuntimeAnimatorController;
class RectTransform;
}  // namespace Engine

namespace Plimora::UI {

class NotificationPanel;
class PlimoraUIConfirmCancelPopup;

class UIBlueprints {
 public:
  static constexpr const char* kCanvas = "_Local/Blueprints/UI/Canvas/PlimoraUIPanelManagerBase";
  static constexpr const char* kCommonPopup = "_Local/Blueprints/UI/Popup/CommonPopup";
  static constexpr const char* kAutoSizeConfirmCancelPopup = "_Local/Blueprints/UI/Popup/AutoSizeConfirmCancelPopup";
  static constexpr const char* kCountdownConfirmPopup = "_Local/Blueprints/UI/Popup/CountdownConfirmPopup";
  static constexpr const char* kFadePanel = "_Local/Blueprints/UI/Panel/FadeInFadeOutPanel";
  static constexpr const char* kWhiteToast = "Blueprints/UI/TopToastMessageUI";
  static constexpr const char* kBlueToast = "Blueprints/UI/BottomToastMessageUI";
  static constexpr const char* kDialogPopup = "Blueprints/UI/DialogPopupUI";

  // Registers (again) every template and the built-in UI system data.
  static void Register();
  // Register, unless it already ran since the engine last reset.
  static void EnsureRegistered();
  // A popup template of another subsystem, registered with the others and listed in the built-in
  // UI system data from then on. Call before the UI manager is made.
  static void AddLocalPopup(std::string path, Engine::BlueprintBuilder builder);

  // Adds the popup component of a confirm-cancel popup's root.
  using ConfirmCancelFactory = std::function<PlimoraUIConfirmCancelPopup*(Engine::GameObject& root)>;

  static void BuildCanvas(Engine::GameObject& root);
  static void BuildCommonPopup(Engine::GameObject& root);
  // A popup's dimmed full-screen root, which takes every touch, with its open and close movement.
  static NotificationPanel* BuildPopupRoot(Engine::GameObject& root);
  // The popup's white box in the middle of its root.
  static Engine::RectTransform* BuildPopupBox(Engine::GameObject& root, Engine::Vector2 size);
  static void BuildAutoSizeConfirmCancelPopup(Engine::GameObject& root);
  // The same frame with the component `make` adds; what a subclass shows goes in the box before the
  // button row.
  static PlimoraUIConfirmCancelPopup* BuildAutoSizeConfirmCancelPopup(Engine::GameObject& root,
                                                                      const ConfirmCancelFactory& make);
  static void BuildCountdownConfirmPopup(Engine::GameObject& root);
  static void BuildToast(Engine::GameObject& root, bool top);
  static void BuildDialogPopup(Engine::GameObject& root);
  static void BuildFadePanel(Engine::GameObject& root);
  // The fade's states and its "Fade In" and "Fade Out" triggers, for other fades of the same kind.
  static std::shared_ptr<Engine::RuntimeAnimatorController> FadeController();
  // The older scene popup, as a scene places it (inactive root, buttons that hide it).
  static void BuildPopupUI(Engine::GameObject& root);
};

}  // namespace Plimora::UI
