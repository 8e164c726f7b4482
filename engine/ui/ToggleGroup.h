// ToggleGroup: makes the enabled toggles that name it behave as one choice: at most one is on and,
// unless allowSwitchOff, exactly one (the first is switched on when it is enabled with none on).
// Owned by its GameObject; the toggles are held by Ref. Main thread only.
//
//   auto* tabs = bar->AddComponent<Engine::ToggleGroup>();
//   for (auto* t : tabToggles) t->SetGroup(tabs);
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
 public:
  ToggleGroup() = default;
  // Settings only: a copy's toggles register themselves when they are enabled.
  ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Switches every other toggle off; with notify their onValueChanged is raised.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);
  // The registered toggles, in the order they registered.
  std::vector<Toggle*> toggles() const;
  // At least one on unless switching off is allowed; never more than one.
  void EnsureValidState();

  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  static std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.slot) << 32) | id.generation; }
  void SweepHoles();

  bool allowSwitchOff_ = false;
  // In registration order; a toggle that leaves leaves a hole, swept once holes are half the list, so
  // a long list of cells joins and leaves at a constant cost each.
  std::vector<Ref<Toggle>> toggles_;
  std::unordered_map<std::uint64_t, std::size_t> indexOf_;
  std::size_t holes_ = 0;
};

}  // namespace Engine
