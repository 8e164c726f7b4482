/*
 * Swaps the add-family page with the member view and top objects, which are hidden while it is
 * enabled, and pages the cells of its list.
 */
#include "plimora/social/FamilyView.h"

#include "plimora/social/AddFamilyListUI.h"

namespace Plimora {

void FamilyView::Active() {
  pages.maxPage = listUI ? listUI->Refresh() : 1;
  ListUpdate(0);
  // The callback holds a Ref and checks it before use, since it is kept beyond this call.
  Engine::Ref<FamilyView> self(this);
  pages.Bind([self](int page) {
    if (self) self->ListUpdate(page);
  });
}

void FamilyView::ListUpdate(int pageNo) {
  // Pages count from 0, so with maxPage 1 only page 0 passes.
  if (pageNo < 0 || pageNo >= pages.maxPage) return;
  pages.Show(listUI ? listUI->CellParent() : nullptr, pageNo);
}

void FamilyView::OnEnable() {
  if (memberView) memberView->SetActive(false);
  if (topObjects) topObjects->SetActive(false);
  Engine::Ref<FamilyView> self(this);
  if (backButton)
    backButton->onClick.AddListener([self] {
      if (self) self->gameObject()->SetActive(false);
    });
}

void FamilyView::OnDisable() {
  if (memberView) memberView->SetActive(true);
  if (topObjects) topObjects->SetActive(true);
  // OnEnable adds the listener at each opening; without this a second opening would leave two.
  if (backButton) backButton->onClick.RemoveAllListeners();
  if (listUI) listUI->Clear();
}

}  // namespace Plimora
