// RequirableUIPassListener: watches a set of RequirableUI widgets and raises OnPassStateChanged once
// at start and again whenever "all requirements met" flips (checked every late frame); forms enable
// their confirm button from it. Owned by its GameObject; main thread only.
//
//   listener->_requirables = {idInput, passwordInput, termsToggle};
//   listener->OnPassStateChanged.Add([ok](bool pass) { ok->SetInteractable(pass); });
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/ui/RequirableUI.h"

namespace Plimora::UI {

class RequirableUIPassListener : public Engine::Behaviour {
 public:
  RequirableUIPassListener() = default;
  RequirableUIPassListener(const RequirableUIPassListener& other) = default;

  std::vector<Engine::Ref<RequirableUI>> _requirables;
  Engine::Event<bool> OnPassStateChanged;
  bool IsPass() const { return _isPass; }

  void Start() override;
  void LateUpdate() override;

 private:
  bool AllPass() const;
  bool _isPass = false;
};

}  // namespace Plimora::UI
