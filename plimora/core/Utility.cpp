#include "plimora/core/Utility.h"

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "plimora/core/StringDefine.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

Engine::Ref<UI::PlimoraUICommonPopup>& QuitPopup() {
  static Engine::Ref<UI::PlimoraUICommonPopup> popup;
  return popup;
}

}  // namespace

void Utility::ConfirmAndQuitApp() {
  if (QuitPopup()) return;
  using namespace UI;
  auto* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                setContent(std::string(StringDefine::APPLICATION_QUIT_CONFIRMMESSAGE)) | showCancelButton() |
                addConfirmButtonClicked([] { Engine::Application::Quit(); });
  if (!popup) return;
  QuitPopup() = popup;
  popup->Show();
}

}  // namespace Plimora
