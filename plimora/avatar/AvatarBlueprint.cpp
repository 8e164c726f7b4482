// The body template: a skeleton under the visible body, the slot roots beside it, the swim tubes,
// the skateboard, the plain body of the anonymous look and the mouth objects.
#include "engine/anim/Animator.h"
#include "engine/assets/Blueprints.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarAnimatorController.h"

namespace Plimora {
namespace {

Engine::Transform* Child(const char* name, Engine::Transform* parent, bool active = true) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetActive(active);
  return object->transform();
}

// A chain of bones, each the child of the one before; the last one.
Engine::Transform* Chain(Engine::Transform* parent, std::initializer_list<const char*> names) {
  for (const char* name : names) parent = Child(name, parent);
  return parent;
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
  Chain(hips, {"LeftUpLeg", "LeftLeg", "LeftFoot"});
  Chain(hips, {"RightUpLeg", "RightLeg", "RightFoot"});
  avatar->_hip = hips;
  avatar->defaultMouse = Child("DefaultMouth", head)->gameObject();
  avatar->_mouthOEY = Child("MouthOEY", head, false)->gameObject();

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
