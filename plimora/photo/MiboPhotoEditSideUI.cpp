/*
 * Ties each tab toggle to the list at the same index. Active binds the toggles and selects the
 * first tab; from then on a toggle coming on shows its list and one going off hides it. Refresh
 * and OnDisable pass the panel's state on to the lists.
 */
#include "plimora/photo/MiboPhotoEditSideUI.h"

#include "engine/ui/ScrollRect.h"
#include "plimora/photo/MiboPhotoEditSideScrollUI.h"

namespace Plimora {
namespace {

// A tab already on is told again: its group keeps it from being switched off and on.
void Reselect(Engine::Toggle* toggle) {
  if (toggle->isOn())
    toggle->onValueChanged.Invoke(true);
  else
    toggle->SetIsOn(true);
}

}  // namespace

// Null for an index past the views, an empty slot or a view without a list, so callers test the
// result.
MiboPhotoEditSideScrollUI* MiboPhotoEditSideUI::List(std::size_t tab) const {
  if (tab >= scrollViews.size() || !scrollViews[tab]) return nullptr;
  return scrollViews[tab]->GetComponent<MiboPhotoEditSideScrollUI>();
}

void MiboPhotoEditSideUI::Active() {
  ActiveTypeToggle();
  if (!editTypeToggle.empty() && editTypeToggle.front()) Reselect(editTypeToggle.front().get());
}

void MiboPhotoEditSideUI::ActiveTypeToggle() {
  gameObject()->SetActive(true);
  const Engine::Ref<MiboPhotoEditSideUI> self(this);
  for (std::size_t i = 0; i < editTypeToggle.size() && i < scrollViews.size(); ++i) {
    if (!editTypeToggle[i]) continue;
    // Dropping the earlier listeners lets the panel be opened repeatedly without one switch
    // showing a list twice.
    editTypeToggle[i]->onValueChanged.RemoveAllListeners();
    // The group follows from the tab's position: tab 0 gets Avatar, tab 3 the code three above it.
    // Reordering the tabs therefore changes what each one loads.
    if (MiboPhotoEditSideScrollUI* list = List(i))
      list->SetType(static_cast<GlimmetGroupCode>(static_cast<int>(GlimmetGroupCode::Avatar) + static_cast<int>(i)));
    editTypeToggle[i]->onValueChanged.AddListener([self, i](bool on) {
      if (!self) return;
      if (on) {
        if (MiboPhotoEditSideScrollUI* list = self->List(i)) list->Show();
      } else if (self->scrollViews[i]) {
        self->scrollViews[i]->SetActive(false);
      }
    });
  }
}

void MiboPhotoEditSideUI::Refresh() {
  for (std::size_t i = 0; i < scrollViews.size(); ++i) {
    if (MiboPhotoEditSideScrollUI* list = List(i)) list->Refresh();
    // The selected tab is told again so its list's Show runs. Category lists depend on this, as
    // their own Refresh does nothing.
    if (i < editTypeToggle.size() && editTypeToggle[i] && editTypeToggle[i]->isOn()) Reselect(editTypeToggle[i].get());
  }
}

void MiboPhotoEditSideUI::OnDisable() {
  for (std::size_t i = 0; i < scrollViews.size(); ++i) {
    if (MiboPhotoEditSideScrollUI* list = List(i)) list->Clear();
    if (auto* scroll = scrollViews[i] ? scrollViews[i]->GetComponent<Engine::ScrollRect>() : nullptr)
      scroll->SetNormalizedPosition(Engine::Vector2(0, 1));
  }
}

}  // namespace Plimora
