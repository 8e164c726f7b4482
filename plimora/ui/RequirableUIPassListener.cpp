#include "plimora/ui/RequirableUIPassListener.h"

#include <algorithm>

namespace Plimora::UI {

// A widget destroyed under a live form counts as not met.
bool RequirableUIPassListener::AllPass() const {
  return std::all_of(_requirables.begin(), _requirables.end(),
                     [](const Engine::Ref<RequirableUI>& r) { return r && r->IsRequirePass(); });
}

void RequirableUIPassListener::Start() {
  _isPass = AllPass();
  OnPassStateChanged.Invoke(_isPass);
}

void RequirableUIPassListener::LateUpdate() {
  const bool pass = AllPass();
  if (pass == _isPass) return;
  _isPass = pass;
  OnPassStateChanged.Invoke(_isPass);
}

}  // namespace Plimora::UI
