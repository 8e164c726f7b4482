// The part slots of the body and the binding of skinned items to its skeleton.
#include "plimora/avatar/Avatar.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "plimora/avatar/AvatarAssetManager.h"
#include "plimora/avatar/AvatarMeshHelper.h"
#include "plimora/backend/AvatarRecords.h"
#include "plimora/session/SessionAvatarController.h"

namespace Plimora {
namespace {

using Manager = AvatarAssetManager;

// Every name of the item bound, or why not; nothing is assigned unless all are found.
bool Bind(Engine::SkinnedMeshRenderer& skin, const AvatarMeshHelper& helper,
          const std::map<std::string, Engine::Ref<Engine::Transform>>& bones) {
  // A name that is absent and a bone that has since been destroyed both come back as null, so the
  // checks below treat them alike.
  auto find = [&](const std::string& name) -> Engine::Transform* {
    auto found = bones.find(name);
    return found == bones.end() ? nullptr : found->second.get();
  };
  // The root is looked up first but judged last: when an ordinary bone and the root are both
  // missing, the log names the ordinary bone.
  Engine::Transform* root = find(helper.rootBone);
  std::vector<Engine::Ref<Engine::Transform>> list;
  for (const std::string& name : helper.bones) {
    Engine::Transform* bone = find(name);
    if (!bone) {
      Engine::Debug::LogError("[Avatar] the skeleton has no bone \"" + name + "\" for " + skin.gameObject()->name());
      return false;
    }
    // The list keeps the order of helper.bones, because skin weights refer to bones by their
    // position in it.
    list.emplace_back(bone);
  }
  if (!root) {
    Engine::Debug::LogError("[Avatar] the skeleton has no root bone \"" + helper.rootBone + "\" for " +
                            skin.gameObject()->name());
    return false;
  }
  skin.SetRootBone(root);
  skin.SetBones(std::move(list));
  return true;
}

// Walks the item depth first and binds each object that carries both a skinned renderer and a
// helper with bone names. Each mesh succeeds or fails alone: if one of two meshes names a missing
// bone, the other is still bound.
void BindTree(Engine::Transform* node, const std::map<std::string, Engine::Ref<Engine::Transform>>& bones) {
  auto* skin = node->gameObject()->GetComponent<Engine::SkinnedMeshRenderer>();
  auto* helper = node->gameObject()->GetComponent<AvatarMeshHelper>();
  if (skin && helper) Bind(*skin, *helper, bones);
  for (Engine::Transform* child : node->children()) BindTree(child, bones);
}

}  // namespace

void Avatar::Awake() {
  if (_bonesMap.empty()) BuildBonesMap();
  // The body is taken by position, so the template must keep it as the first child.
  if (transform()->childCount() > 0) _avatarBodyTransform = transform()->GetChild(0);
}

// Maps each bone name under the hip to its bone. Without a hip the map stays empty, and a later
// SetBones tries the build again.
void Avatar::BuildBonesMap() {
  _bonesMap.clear();
  std::function<void(Engine::Transform*)> visit = [&](Engine::Transform* bone) {
    // A later bone of a known name is skipped with everything under it.
    if (!_bonesMap.emplace(bone->gameObject()->name(), bone).second) return;
    // Children are visited only after their parent is entered, so of two bones sharing a name the
    // one met first depth first stays in the map.
    for (Engine::Transform* child : bone->children()) visit(child);
  };
  if (_hip) visit(_hip.get());
}

void Avatar::DestroyAllChildren(Engine::Transform* root) {
  if (!root) return;
  // At once, so that a slot refilled in the same frame holds only its new item.
  while (root->childCount() > 0) Engine::DestroyImmediate(root->GetChild(root->childCount() - 1)->gameObject());
}

// Empties the slot, then asks the manager for a skinned item under it. The mesh follows the body
// only once SetBones has run on the arrived item, hence the success callback.
void Avatar::LoadClothes(Engine::Transform* root, std::string_view typeCode, std::int32_t seqNo,
                         std::int32_t defaultSeqNo) {
  DestroyAllChildren(root);
  // The load may finish after this avatar is destroyed, so the callback holds a checked reference
  // instead of a bare this.
  Engine::Ref<Avatar> self(this);
  Manager::Instance()->LoadContentAsset(
      std::string(Manager::GROUP_CODE_AVATAR), std::string(typeCode), root, seqNo, defaultSeqNo,
      [self](Engine::GameObject* item) {
        if (self) self->SetBones(item);
      },
      nullptr);
}

// For items that simply hang from their slot and need no binding to the skeleton. The slot is
// emptied even when nothing is loaded afterwards.
void Avatar::LoadPlain(Engine::Transform* root, std::string_view typeCode, std::int32_t seqNo,
                       std::int32_t defaultSeqNo) {
  DestroyAllChildren(root);
  // With no item and no default, the emptied slot is the result: SetHair(0) removes the hair,
  // while SetTop(0) goes on to load item 1.
  if (seqNo == 0 && defaultSeqNo == 0) return;
  Manager::Instance()->LoadContentAsset(std::string(Manager::GROUP_CODE_AVATAR), std::string(typeCode), root, seqNo,
                                        defaultSeqNo, nullptr, nullptr);
}

void Avatar::SetHair(std::int32_t seqNo) { LoadPlain(_hairRoot.get(), Manager::AVATAR_TYPE_HAIR, seqNo, 0); }
void Avatar::SetTop(std::int32_t seqNo) { LoadClothes(_topRoot.get(), Manager::AVATAR_TYPE_TOP, seqNo, 1); }
void Avatar::SetBottoms(std::int32_t seqNo) { LoadClothes(_bottomsRoot.get(), Manager::AVATAR_TYPE_BOTTOM, seqNo, 1); }
void Avatar::SetShoes(std::int32_t seqNo) {
  // The default shoes depend on the avatar id, at three numbers per avatar: id 0 gives item 1, id
  // 1 gives item 4, id 2 gives item 7.
  LoadClothes(_shoesRoot.get(), Manager::AVATAR_TYPE_SHOES, seqNo, _avatarId * 3 + 1);
}

// The avatar id must be set before the shoes, whose default is worked out from it; otherwise shoes
// 0 would pick the default of the previous avatar.
void Avatar::Dress(const AvatarSave& outfit) {
  SetAvatarId(outfit.avatarId);
  SetTop(outfit.top);
  SetHair(outfit.hair);
  SetBottoms(outfit.bottom);
  SetAccessories(outfit.accessories);
  SetShoes(outfit.shoes);
}

// Maps an accessory type code to its slot. Null means either an unknown code or a slot the
// template left unset, and callers treat both as nothing to do.
Engine::Transform* Avatar::GetAccessoryRoot(std::string_view typeCode) const {
  if (typeCode == Manager::AVATAR_TYPE_CAP) return _capRoot.get();
  if (typeCode == Manager::AVATAR_TYPE_GLASSES) return _glassesRoot.get();
  if (typeCode == Manager::AVATAR_TYPE_MUFFLER) return _mufflerRoot.get();
  if (typeCode == Manager::AVATAR_TYPE_HAIRPIN) return _hairpinRoot.get();
  if (typeCode == Manager::AVATAR_TYPE_MASK) return _maskRoot.get();
  if (typeCode == Manager::AVATAR_TYPE_BACKPACK) return _backpackRoot.get();
  if (typeCode == Manager::AVATAR_TYPE_BELT) return _beltRoot.get();
  return nullptr;
}

void Avatar::SetAccessories(const std::map<std::string, std::int32_t>& accessories) {
  // Slots missing from the map are cleared first; the listed ones are emptied by their own load.
  // With only a cap listed, the other six slots end up empty and the cap is replaced.
  CheckAllAccessoriesRoot(accessories);
  for (const auto& [typeCode, seqNo] : accessories) SetAccessory(typeCode, seqNo);
}

void Avatar::CheckAllAccessoriesRoot(const std::map<std::string, std::int32_t>& accessories) {
  for (std::string_view typeCode : kAccessoryCodes) CheckAccessoryRoot(accessories, typeCode);
}

void Avatar::CheckAccessoryRoot(const std::map<std::string, std::int32_t>& accessories, std::string_view typeCode) {
  Engine::Transform* root = GetAccessoryRoot(typeCode);
  // A listed code is left alone here even when its number is 0, since SetAccessory empties that
  // slot itself.
  if (root && !accessories.contains(std::string(typeCode)) && root->childCount() > 0) DestroyAllChildren(root);
}

void Avatar::SetAccessory(const std::string& typeCode, std::int32_t seqNo) {
  Engine::Transform* root = GetAccessoryRoot(typeCode);
  if (!root) return;
  // The default of 0 makes number 0 mean no accessory instead of a fallback item.
  LoadPlain(root, typeCode, seqNo, 0);
}

void Avatar::SetBones(Engine::GameObject* item) {
  if (!item) return;
  // An item can arrive before Awake has built the map, so it is built here on demand.
  if (_bonesMap.empty()) BuildBonesMap();
  BindTree(item->transform(), _bonesMap);
}

void Avatar::SetPosition(Engine::Vector3 position) { transform()->SetPosition(position); }

SessionAvatarController* Avatar::SessionController() const { return GetComponent<SessionAvatarController>(); }

}  // namespace Plimora
