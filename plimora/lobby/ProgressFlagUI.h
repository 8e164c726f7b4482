// ProgressFlagUI: one stage flag of the staged download screen: either its normal or its highlight
// image shows. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class ProgressFlagUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _highlight;
  Engine::Ref<Engine::GameObject> _normal;

  ProgressFlagUI() = default;
  ProgressFlagUI(const ProgressFlagUI& other) = default;

  bool IsHighlighted() const { return _highlight && _highlight->activeSelf(); }
  void ChangeToHighlight() {
    if (IsHighlighted()) return;
    if (_highlight) _highlight->SetActive(true);
    if (_normal) _normal->SetActive(false);
  }
  void Clear() {
    if (!IsHighlighted()) return;
    if (_highlight) _highlight->SetActive(false);
    if (_normal) _normal->SetActive(true);
  }
};

}  // namespace Plimora
