// RequirableUI: a form widget that says whether its requirement is met (enough text typed, a toggle
// on); forms watch a set of them through RequirableUIPassListener. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora::UI {

class RequirableUI : public Engine::Behaviour {
 public:
  virtual bool IsRequirePass() const = 0;

 protected:
  RequirableUI() = default;
  RequirableUI(const RequirableUI& other) = default;
};

}  // namespace Plimora::UI
