#include "plimora/ui/InviteButtonHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/social/MemberManagerUI.h"

namespace Plimora::UI {
namespace {

// The screen belongs to the current scene: made at the origin, not kept across scene loads.
MemberManagerUI* OpenMemberScreen() {
  Engine::GameObject* blueprint =
      ResourceManager::Load<Engine::GameObject>(InviteButtonHandler::kMemberScreenBlueprint, ".blueprint");
  if (!blueprint) return nullptr;
  Engine::GameObject* root = Engine::Instantiate(blueprint);
  root->transform()->SetLocalPosition({});
  root->transform()->SetLocalRotation(Engine::Quaternion::identity());
  root->transform()->SetLocalScale({1, 1, 1});
  return root->GetComponentInChildren<MemberManagerUI>(true);
}

}  // namespace

void InviteButtonHandler::OnClick() {
  MemberManagerUI* screen = MemberManagerUI::IsNull() ? OpenMemberScreen() : MemberManagerUI::Instance();
  if (screen) screen->ShowGuestView();
}

}  // namespace Plimora::UI
