/*
 * Connects the confirm button to its handler in Awake, disconnects it in OnDestroy, and escapes
 * the notice so that markup characters show as text.
 */
#include "plimora/campus/CafeMarlowNoticeUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichTextMarkup.h"

namespace Plimora {

void CafeMarlowNoticeUI::Awake() {
  if (!confrimButton) return;
  // The listener tests this Ref before calling, instead of holding a bare this.
  Engine::Ref<CafeMarlowNoticeUI> self(this);
  _confirmHandle = confrimButton->onClick.AddListener([self] {
    if (self) self->OnClickConfrimButton();
  });
}

void CafeMarlowNoticeUI::OnDestroy() {
  if (confrimButton) confrimButton->onClick.RemoveListener(_confirmHandle);
}

void CafeMarlowNoticeUI::init(const std::string& text) {
  if (noticeText) noticeText->SetText(Engine::RichTextMarkup::Escape(text));
  gameObject()->SetActive(true);
}

}  // namespace Plimora
