// The body template: a skeleton in its rest pose under the visible body with a socket in each palm,
// the skin bound to it,
// the slot roots beside it, the swim tubes, the skateboard, the plain body of the anonymous look
// and the mouth objects.
#include "engine/anim/Animator.h"
#include "engine/assets/Blueprints.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarAnimatorController.h"
#include "plimora/avatar/AvatarFigure.h"

namespace Plimora {
namespace {

Engine::Transform* Child(const char* name, Engine::Transform* parent, bool active = true) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetActive(active);
  object->transform()->SetLocalPosition(AvatarFigure::RestOffset(name));
  return object->transform();
}

// A chain of bones, each the child of the one before; the last one.
Engine::Transform* Chain(Engine::Transform* parent, std::initializer_list<const char*> names) {
  for (const char* name : names) parent = Child(name, parent);
  return parent;
}

Engine::Transform* FindBone(Engine::Transform* node, const std::string& name) {
  if (node->gameObject()->name() == name) return node;
  for (Engine::Transform* child : node->children())
    if (Engine::Transform* found = FindBone(child, name)) return found;
  return nullptr;
}

// Head, neck and hands: what no item covers.
void AddSkin(Engine::Transform* body, Engine::Transform* hips) {
  const std::vector<AvatarFigure::Box>& boxes = AvatarFigure::SkinBoxes();
  const std::vector<std::string> names = AvatarFigure::BonesOf(boxes);
  std::vector<Engine::Ref<Engine::Transform>> bones;
  for (const std::string& name : names) bones.emplace_back(FindBone(hips, name));
  auto* skin = Child("Skin", body)->gameObject()->AddComponent<Engine::SkinnedMeshRenderer>();
  skin->SetSharedMesh(AvatarFigure::SkinnedBoxes(boxes, names));
  skin->SetSharedMaterial(AvatarFigure::Paint(Engine::Color(1.0f, 0.84f, 0.7f)));
  skin->SetRootBone(hips);
  skin->SetBones(std::move(bones));
}

}  // namespace

void Avatar::RegisterBlueprint() {
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
}

void Avatar::BuildTemplate(Engine::GameObject& root) {
  Engine::Transform* body = Child("Body", root.transform());
  body->gameObject()->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(AvatarAnimatorController::Build());
  auto* avatar = root.AddComponent<Avatar>();

  Engine::Transform* hips = Child("Hips", body);
  Engine::Transform* chest = Chain(hips, {"Spine", "Chest"});
  Engine::Transform* head = Chain(chest, {"Neck", "Head"});
  avatar->leftHand = Chain(chest, {"LeftShoulder", "LeftArm", "LeftForeArm", "LeftHand"});
  avatar->rightHand = Chain(chest, {"RightShoulder", "RightArm", "RightForeArm", "RightHand"});
  // Where held things go: the palm, a little below the wrist.
  for (auto [socket, hand] : {std::pair{"Hand_L", avatar->leftHand.get()}, std::pair{"Hand_R", avatar->rightHand.get()}})
    Child(socket, hand)->SetLocalPosition({0, -0.08f, 0});
  Chain(hips, {"LeftUpLeg", "LeftLeg", "LeftFoot"});
  Chain(hips, {"RightUpLeg", "RightLeg", "RightFoot"});
  avatar->_hip = hips;
  avatar->defaultMouse = Child("DefaultMouth", head)->gameObject();
  avatar->_mouthOEY = Child("MouthOEY", head, false)->gameObject();
  AddSkin(body, hips);

  Engine::Transform* parts = Child("Parts", body);
  for (auto [name, slot] : std::initializer_list<std::pair<const char*, Engine::Ref<Engine::Transform>*>>{
           {"Hair", &avatar->_hairRoot},           {"Top", &avatar->_topRoot},
           {"Bottoms", &avatar->_bottomsRoot},     {"Shoes", &avatar->_shoesRoot},
           {"Cap", &avatar->_capRoot},             {"Glasses", &avatar->_glassesRoot},
           {"Muffler", &avatar->_mufflerRoot},     {"Hairpin", &avatar->_hairpinRoot},
           {"Mask", &avatar->_maskRoot},           {"Backpack", &avatar->_backpackRoot},
           {"Belt", &avatar->_beltRoot},           {"EarringLeft", &avatar->_earringLeft},
           {"EarringRight", &avatar->_earringRight}, {"BraceletLeft", &avatar->_braceletLeft},
           {"BraceletRight", &avatar->_braceletRight}, {"SecretMask", &avatar->_secretMaskRoot}})
    *slot = Child(name, parts);
  avatar->_accessoryRoot = parts;

  avatar->_tubeGroupRoot = Child("Tubes", body);
  for (const char* tube : {"Tube1", "Tube2", "Tube3"}) Child(tube, avatar->_tubeGroupRoot.get(), false);
  avatar->_skateBoard = Child("SkateBoard", body, false)->gameObject();
  avatar->_secretModeBodys = {Child("SecretModeBody", body, false)->gameObject()};
}

}  // namespace Plimora
