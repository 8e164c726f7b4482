/*
 * Hides both question panels at the start and ties their close buttons to the hiding, which waits
 * for a panel's disappearance before switching its object off.
 */
#include "plimora/world/NQPlazaIndoorUI.h"

#include "engine/core/GameObject.h"

namespace Plimora {

void NQPlazaIndoorUI::Awake() {
  // The listeners can outlive this object, so they hold a reference they can test, not a bare
  // this.
  Engine::Ref<NQPlazaIndoorUI> self(this);
  if (nqPlazaQna) {
    nqPlazaQna->gameObject()->SetActive(false);
    if (nqPlazaQna->closeButton) nqPlazaQna->closeButton->onClick.AddListener([self] {
        if (self) self->HideNQPlazaQnAUI().Forget();
      });
  }
  if (readwellQna) {
    readwellQna->gameObject()->SetActive(false);
    if (readwellQna->closeButton) readwellQna->closeButton->onClick.AddListener([self] {
        if (self) self->HideReadwellQnAUI().Forget();
      });
  }
}

void NQPlazaIndoorUI::Show(QnAUI* panel, const std::string& npcName) {
  if (!panel) return;
  panel->gameObject()->SetActive(true);
  panel->Appear(npcName);
}

Engine::Task<> NQPlazaIndoorUI::Hide(Engine::Ref<QnAUI> panel) {
  if (!panel) co_return;
  co_await panel->Disappear();
  // The panel may have been destroyed during the wait, so it is tested again.
  if (panel) panel->gameObject()->SetActive(false);
}

}  // namespace Plimora
