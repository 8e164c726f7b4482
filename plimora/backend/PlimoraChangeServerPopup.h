// PlimoraChangeServerPopup: the hidden popup that switches the awaitable client between the
// production and development backends; a change asks for a restart (and quits on confirm). Made by
// the UI manager from its template "ChangeServerPopup"; owned by its GameObject; main thread only.
//
//   PlimoraChangeServerPopup::RegisterTemplate();  // at start-up, before the UI manager exists
//   UI::PlimoraUIManager::Instance().RequestGetPopup("ChangeServerPopup")->Show();
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora::Network {

class PlimoraChangeServerPopup : public UI::PlimoraUIConfirmCancelPopup {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/Popup/ChangeServerPopup";
  static constexpr std::string_view kRestartContent = "서버를 변경했습니다.\n앱을 재시작 하세요.";

  // Two toggles of one group, set on the template.
  Engine::Ref<Engine::Toggle> productServerToggle;
  Engine::Ref<Engine::Toggle> developServerToggle;

  PlimoraChangeServerPopup() = default;
  PlimoraChangeServerPopup(const PlimoraChangeServerPopup& other) = default;

  void Start() override;
  void OnClickedConfirm() override;

  // Lists the template in the UI system data.
  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Plimora::Network
