// PlimoraUIAdPermissionResultPopup: the result of a marketing consent change: which consent
// (receipt or collection), agreed ("동의") or withdrawn ("철회"), who processed it and when. Made by
// the UI manager from its template "AdPermissionResultPopup"; owned by its GameObject on the popup
// canvas; main thread only.
//
//   PlimoraUIAdPermissionResultPopup::RegisterTemplate();   // at start-up, before the UI manager exists
//   auto* popup = dynamic_cast<PlimoraUIAdPermissionResultPopup*>(ui.RequestGetPopup("AdPermissionResultPopup"));
//   popup->Init(PlimoraUIAdPermissionResultPopup::Types::Receive, true);
//   popup->Show();
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {

class PlimoraUIAdPermissionResultPopup : public UI::PlimoraUIConfirmPopup {
 public:
  enum class Types { Receive = 0, Collect = 1 };

  static constexpr std::string_view kName = "AdPermissionResultPopup";
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/Popup/AdPermissionResultPopup";
  static constexpr std::string_view kAgreed = "동의";
  static constexpr std::string_view kWithdrawn = "철회";

  // Set on the template.
  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::Text> _info;
  Engine::Ref<Engine::Text> _Time;

  PlimoraUIAdPermissionResultPopup() = default;
  PlimoraUIAdPermissionResultPopup(const PlimoraUIAdPermissionResultPopup& other) = default;

  // Title and info line of the consent with the result word, and the sender with the local date and
  // time; any type but Receive reads as Collect.
  void Init(Types type, bool isOn);

  // Lists the template in the UI system data.
  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Plimora
