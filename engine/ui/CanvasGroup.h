// CanvasGroup: settings shared by a UI element and everything below it: alpha (multiplied down the
// tree), whether the controls take input (interactable) and whether the elements take the pointer at
// all (blocksRaycasts: false lets touches pass through to what lies behind). A group that ignores its
// parent groups starts afresh. Owned by its GameObject; main thread only.
//
//   auto* group = panel->AddComponent<Engine::CanvasGroup>();
//   group->SetInteractable(false);    // buttons below still block touches but do not click
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

class CanvasGroup : public UIBehaviour {
 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup& other) = default;

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // What the enabled groups on `t` and above allow.
  static bool AllowInteraction(const Transform* t);
  static bool AllowRaycasts(const Transform* t);
  static float Alpha(const Transform* t);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Engine
