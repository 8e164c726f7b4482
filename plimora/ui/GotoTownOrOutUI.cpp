/*
 * Holds what the kinds of this pair share: placing it for the current controller layout, routing
 * clicks to the virtual handlers while enabled, and asking for confirmation before a move. The
 * handlers are empty here, so a kind that overrides neither gets clicks that do nothing.
 */
#include "plimora/ui/GotoTownOrOutUI.h"

#include "plimora/avatar/ControllerManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/TextFormat.h"
#include "plimora/core/Utility.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora::UI {

void GotoTownOrOutUI::RefreshButtonPosition() {
  static constexpr float kY[] = {0, 134, 156, 221};
  const int layout = ControllerManager::GetControllerType();
  // The layout indexes kY, so a value outside 0 to 3 leaves the pair where it is; layout 2, for
  // example, puts it at (-143, 156).
  if (layout < 0 || layout > 3) return;
  if (Engine::RectTransform* rect = Engine::RectTransform::Of(transform())) rect->SetAnchoredPosition({-143, kY[layout]});
}

void GotoTownOrOutUI::OnEnable() {
  // Through the pointer, so a kind's own handlers run.
  Engine::Ref<GotoTownOrOutUI> self(this);
  if (goTownButton)
    _goTownHandle = goTownButton->onClick.AddListener([self] {
      if (self) self->OnGoTownButtonClicked();
    });
  if (goOutButton)
    _goOutHandle = goOutButton->onClick.AddListener([self] {
      if (self) self->OnGoOutButtonClicked();
    });
}

void GotoTownOrOutUI::OnDisable() {
  if (goTownButton) goTownButton->onClick.RemoveListener(_goTownHandle);
  if (goOutButton) goOutButton->onClick.RemoveListener(_goOutHandle);
  // Cleared so the handles don't outlast the listeners they stood for.
  _goTownHandle = _goOutHandle = 0;
}

void GotoTownOrOutUI::ShowPopup(const std::string& name, const UIAction& confirmClicked) {
  const std::string content = TextFormat::Format(StringDefine::CHECK_MOVE_FORMAT, {Utility::GetSceneKRName(name)});
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(content) |
                                addConfirmButtonClicked(confirmClicked) | showCancelButton();
  if (popup) popup->Show();
}

}  // namespace Plimora::UI
