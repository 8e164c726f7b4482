#include "plimora/social/MemberManagerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {

// The screen belongs to the current scene: made at the origin, not kept across scene loads.
MemberManagerUI* MemberManagerUI::FindOrCreate() {
  if (!IsNull()) return Instance();
  Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(kBlueprint, ".blueprint");
  if (!blueprint) return nullptr;
  Engine::GameObject* root = Engine::Instantiate(blueprint);
  root->transform()->SetLocalPosition({});
  root->transform()->SetLocalRotation(Engine::Quaternion::identity());
  root->transform()->SetLocalScale({1, 1, 1});
  return root->GetComponentInChildren<MemberManagerUI>(true);
}

void MemberManagerUI::OnClickCloseBtn() {
  Engine::Destroy(gameObject());
  if (instance_.get() == this) instance_ = nullptr;
}

}  // namespace Plimora
