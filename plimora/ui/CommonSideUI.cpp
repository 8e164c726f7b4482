/*
 * Connects the back button to OnClose at Start, so the button must be set before then.
 */
#include "plimora/ui/CommonSideUI.h"

#include "engine/core/GameObject.h"

namespace Plimora::UI {

void CommonSideUI::Start() {
  if (!backButton) return;
  backButton->onClick.AddListener([self = Engine::Ref<CommonSideUI>(this)] {
    // OnClose is virtual, so a derived page can change what the back button does without wiring it
    // again.
    if (self) self->OnClose();
  });
}

void CommonSideUI::OnClose() { gameObject()->SetActive(false); }

}  // namespace Plimora::UI
