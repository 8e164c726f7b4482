#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      targetGraphic_(other.targetGraphic_) {}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowInteraction(transform()); }

void Selectable::Select() {
  if (!IsActive()) return;
  EventSystem* es = EventSystem::current();
  if (!es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { hasSelection_ = true; }
void Selectable::OnDeselect(BaseEventData&) { hasSelection_ = false; }

void Selectable::OnDisable() {
  pointerInside_ = pointerDown_ = hasSelection_ = false;
}

}  // namespace Engine
