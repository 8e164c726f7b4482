// The body template: a skeleton in its rest pose under the visible body, laid out for the motion
// player and mapped as a humanoid, with a socket in each palm, the skin bound to it, the slot roots
// beside it, the swim tubes, the skateboard, the plain body of the anonymous look
// and the mouth objects.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "engine/assets/Blueprints.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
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

// The names from below `top` down to `bone`, as a clip or a humanoid map names a bone.
std::string PathBelow(Engine::Transform* bone, Engine::Transform* top) {
  std::string path;
  for (Engine::Transform* at = bone; at && at != top; at = at->parent())
    path = path.empty() ? at->gameObject()->name() : at->gameObject()->name() + "/" + path;
  return path;
}

// Holds the child index of the bone that comes after it.
Engine::Transform* Filler(Engine::Transform* parent) {
  return Child(("Filler" + std::to_string(parent->childCount())).c_str(), parent);
}

// The motion player drives 17 bones by their child-index paths below the body's first child
// (BVHPlayer::JointPaths): "Armature" > fillers, "Root" (4) > "Hips" > filler, "Spine" (1), filler,
// "LeftUpLeg" (3), "RightUpLeg" (4); "Spine" > filler, "Chest" (1), "LeftShoulder" (2),
// "RightShoulder" (3); each forearm is its arm's child 1. The humanoid map names the same bones.
Engine::Transform* BuildSkeleton(Engine::Transform* body, Avatar& avatar) {
  Engine::Transform* armature = Child("Armature", body);
  for (int i = 0; i < 4; ++i) Filler(armature);
  Engine::Transform* hips = Child("Hips", Child("Root", armature));
  Filler(hips);
  Engine::Transform* spine = Child("Spine", hips);
  Filler(hips);
  Chain(hips, {"LeftUpLeg", "LeftLeg", "LeftFoot", "LeftToes"});
  Chain(hips, {"RightUpLeg", "RightLeg", "RightFoot", "RightToes"});
  Filler(spine);
  Engine::Transform* chest = Child("Chest", spine);
  Chain(chest, {"Neck", "Head"});
  for (auto [side, hand] : {std::pair{"Left", &avatar.leftHand}, std::pair{"Right", &avatar.rightHand}}) {
    const std::string name(side);
    Engine::Transform* arm = Chain(spine, {(name + "Shoulder").c_str(), (name + "Arm").c_str()});
    Filler(arm);
    *hand = Chain(arm, {(name + "ForeArm").c_str(), (name + "Hand").c_str()});
    // Where held things go: the palm, a little below the wrist.
    Child(("Hand_" + name.substr(0, 1)).c_str(), hand->get())->SetLocalPosition({0, -0.08f, 0});
  }
  auto map = std::make_shared<Engine::Avatar>("MiboAvatarV2", true);
  using B = Engine::HumanBodyBones;
  for (auto [bone, name] : std::initializer_list<std::pair<B, const char*>>{
           {B::Hips, "Hips"},           {B::Spine, "Spine"},           {B::Chest, "Chest"},
           {B::Neck, "Neck"},           {B::Head, "Head"},             {B::LeftShoulder, "LeftShoulder"},
           {B::LeftUpperArm, "LeftArm"}, {B::LeftLowerArm, "LeftForeArm"}, {B::LeftHand, "LeftHand"},
           {B::RightShoulder, "RightShoulder"}, {B::RightUpperArm, "RightArm"},
           {B::RightLowerArm, "RightForeArm"},  {B::RightHand, "RightHand"},
           {B::LeftUpperLeg, "LeftUpLeg"},       {B::LeftLowerLeg, "LeftLeg"},
           {B::LeftFoot, "LeftFoot"},            {B::LeftToes, "LeftToes"},
           {B::RightUpperLeg, "RightUpLeg"},     {B::RightLowerLeg, "RightLeg"},
           {B::RightFoot, "RightFoot"},          {B::RightToes, "RightToes"}}) {
    if (Engine::Transform* found = FindBone(hips, name)) map->SetBonePath(bone, PathBelow(found, body));
  }
  body->gameObject()->GetComponent<Engine::Animator>()->SetAvatar(std::move(map));
  return hips;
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

// The plain mouth is drawn as it is; the lip-sync one is skinned so its vowel shapes can move it.
Engine::GameObject* AddMouth(const char* name, Engine::Transform* head, bool plain) {
  Engine::Transform* mouth = Child(name, head, plain);
  mouth->SetLocalPosition(AvatarFigure::kMouthPlace);
  const std::shared_ptr<Engine::Material> paint = AvatarFigure::Paint(Engine::Color(0.55f, 0.16f, 0.2f));
  if (plain) {
    mouth->gameObject()->AddComponent<Engine::MeshFilter>()->SetSharedMesh(AvatarFigure::Mouth(false));
    mouth->gameObject()->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(paint);
  } else {
    auto* skin = mouth->gameObject()->AddComponent<Engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(AvatarFigure::Mouth(true));
    skin->SetSharedMaterial(paint);
  }
  return mouth->gameObject();
}

}  // namespace

void Avatar::RegisterBlueprint() {
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
}

void Avatar::BuildTemplate(Engine::GameObject& root) {
  Engine::Transform* body = Child("Body", root.transform());
  body->gameObject()->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(AvatarAnimatorController::Build());
  auto* avatar = root.AddComponent<Avatar>();

  Engine::Transform* hips = BuildSkeleton(body, *avatar);
  avatar->_hip = hips;
  Engine::Transform* head = FindBone(hips, "Head");
  avatar->defaultMouse = AddMouth("DefaultMouth", head, true);
  avatar->_mouthOEY = AddMouth("MouthOEY", head, false);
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
