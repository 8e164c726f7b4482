#include "plimora/world/HarlinEducationTown.h"

#include "plimora/core/Client.h"

namespace Plimora {

void HarlinEducationTown::Awake() {
  Client::Instance()->Activation();
  if (!_instance) _instance = this;
}

void HarlinEducationTown::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Plimora
