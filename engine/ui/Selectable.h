// Selectable: the base of the controls (buttons, toggles, sliders, fields, dropdowns): whether it
// takes input, which is also off while an enabled CanvasGroup above forbids interaction, and the
// pointer state. A press on it selects it in the EventSystem. Headless: transitions (tints, sprite
// swaps) are settings only. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Takes input now: interactable, and no canvas group above says otherwise.
  bool IsInteractable() const;
  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return hasSelection_; }
  // Makes it the EventSystem's selection.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnDisable() override;

 protected:
  Selectable() = default;
  // Settings only; the pointer state belongs to the original.
  Selectable(const Selectable& other);

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  bool pointerInside_ = false, pointerDown_ = false, hasSelection_ = false;
};

}  // namespace Engine
