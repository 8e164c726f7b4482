// RuntimeDebugPopup: the developer's popup for trying features on a running app (simulate a push
// message, show a common popup, go to a user's town), one content item per tool. Nothing in the app
// opens it; a developer requests the popup named kName through the UI manager. Debug builds only:
// with NDEBUG defined (Release builds) none of it is compiled. Owned by its GameObject on the popup
// canvas; main thread only.
//
//   Plimora::RuntimeDebugPopup::RegisterBlueprint();   // before the UI manager is made
//   Plimora::UI::PlimoraUIManager::Instance().RequestGetPopup(Plimora::RuntimeDebugPopup::kName)->Show();
#pragma once

#ifndef NDEBUG

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUIPopupBase.h"

namespace Plimora {

class RuntimeDebugPopupContentBase;

class RuntimeDebugPopup : public UI::PlimoraUIPopupBase {
 public:
  static constexpr std::string_view kName = "RuntimeDebugPopup";
  static constexpr const char* kBlueprint = "_Local/Blueprints/UI/Popup/RuntimeDebugPopup";

  std::vector<Engine::Ref<RuntimeDebugPopupContentBase>> runtimeDebugPopupContentBases;

  RuntimeDebugPopup() = default;
  RuntimeDebugPopup(const RuntimeDebugPopup& other) = default;

  // Lists the template with the built-in popups of the UI system data.
  static void RegisterBlueprint();
  static void BuildBlueprint(Engine::GameObject& root);

  void Start() override;
};

}  // namespace Plimora

#endif  // NDEBUG
