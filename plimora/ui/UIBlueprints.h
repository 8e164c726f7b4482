// UIBlueprints: the built-in UI templates, written as blueprint builders: the UI manager's canvas,
// the popups of the UI system data, the toasts, the dialog box, the fade panel, and the built-in UI
// system data that lists them. Registered once per engine lifetime (again after a test resets the
// engine); scenes that place the older PopupUI build it with BuildPopupUI. Main thread only.
//
//   Plimora::UI::UIBlueprints::EnsureRegistered();
//   Engine::GameObject* toast = Engine::Resources::Load<Engine::GameObject>(UIBlueprints::kWhiteToast);
#pragma once

#include "engine/core/GameObject.h"

namespace Plimora::UI {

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

  static void BuildCanvas(Engine::GameObject& root);
  static void BuildCommonPopup(Engine::GameObject& root);
  static void BuildAutoSizeConfirmCancelPopup(Engine::GameObject& root);
  static void BuildCountdownConfirmPopup(Engine::GameObject& root);
  static void BuildToast(Engine::GameObject& root, bool top);
  static void BuildDialogPopup(Engine::GameObject& root);
  static void BuildFadePanel(Engine::GameObject& root);
  // The older scene popup, as a scene places it (inactive root, buttons that hide it).
  static void BuildPopupUI(Engine::GameObject& root);
};

}  // namespace Plimora::UI
