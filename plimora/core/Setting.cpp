#include "plimora/core/Setting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace Plimora {

void Setting::OnClickCloseBtn() {
  Engine::Destroy(transform()->root()->gameObject());
  _instance = nullptr;
}

}  // namespace Plimora
