// Toggle: an on/off control. A click (or Submit) flips it while it is active and interactable;
// onValueChanged is raised only when the value really changes, and never by SetIsOnWithoutNotify.
// In a ToggleGroup, switching one on switches the others off, and the last one on cannot be switched
// off unless the group allows it. Owned by its GameObject; main thread only.
//
//   auto* sound = row->AddComponent<Engine::Toggle>();
//   sound->onValueChanged.AddListener([](bool on) { SetSound(on); });
//   sound->SetIsOnWithoutNotify(saved);
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle& other) = default;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g) { graphic_ = g; }

  UIEvent<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void Flip();
  void Register(ToggleGroup* group, bool notifyGroup);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;  // the check mark
};

}  // namespace Engine
