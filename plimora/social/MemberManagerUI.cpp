#include "plimora/social/MemberManagerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace Plimora {

void MemberManagerUI::OnClickCloseBtn() {
  Engine::Destroy(gameObject());
  if (instance_.get() == this) instance_ = nullptr;
}

}  // namespace Plimora
