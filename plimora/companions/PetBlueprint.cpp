// The model every pet type shares: a body of boxes, its collider and physics body, the animator with
// the states and parameters the pet drives, and the seven attachment points of its decorations.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetDataGroup.h"

namespace Plimora {
namespace {

// These lengths also time the end events: OnFinishHug and OnFinishFeeding each sit 2 s into their
// clip.
constexpr float kPetClipSeconds = 1.0f;
constexpr float kPetHugSeconds = 2.0f;
constexpr float kPetEatSeconds = 2.0f;

Engine::GameObject* PetBodyPart(Engine::Transform* parent, const char* name, Engine::Vector3 position,
                                Engine::Vector3 size, Engine::Color color) {
  Engine::GameObject* part = Engine::GameObject::Create(name, parent);
  part->transform()->SetLocalPosition(position);
  part->transform()->SetLocalScale(size);
  part->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube));
  // Each part gets its own copy of the default material, because SetColor on the shared one would
  // recolour everything else that uses it.
  auto material = std::make_shared<Engine::Material>(*Engine::Primitives::DefaultMaterial());
  material->SetColor(color);
  part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
  return part;
}

// A point keeps its scale at one. Hung under a body part instead of the root, it would take on
// that part's size, and a decoration on it would be squashed.
Engine::Transform* PetPoint(Engine::Transform* parent, const char* name, Engine::Vector3 position) {
  Engine::GameObject* point = Engine::GameObject::Create(name, parent);
  point->transform()->SetLocalPosition(position);
  return point->transform();
}

// A clip of that length that keeps the body where it is, with an optional event at its end.
std::shared_ptr<Engine::AnimationClip> PetClip(const std::string& name, float seconds, const char* endEvent = nullptr) {
  auto clip = std::make_shared<Engine::AnimationClip>(name);
  // The curve finds its target by the child name "Body" and holds it at 0.35, the height
  // BuildTemplate gives that part. Rename or move the part there and this line must follow, or the
  // body shifts as soon as a clip plays.
  clip->SetCurve<Engine::Transform>("Body", "localPosition.y", Engine::AnimationCurve::Constant(0, seconds, 0.35f));
  if (endEvent) clip->AddEvent({seconds, endEvent, "", 0, 0});
  return clip;
}

}  // namespace

std::shared_ptr<Engine::RuntimeAnimatorController> Pet::BuildAnimatorController() {
  using Type = Engine::AnimatorControllerParameterType;
  using Mode = Engine::AnimatorConditionMode;
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("Pet");
  for (const char* flag : {"Walk", "Run", "Photo"}) controller->AddParameter(flag, Type::Bool);
  auto& base = controller->AddLayer("Base Layer");
  base.AddState("Idle_01", PetClip("Idle_01", kPetClipSeconds)).loop = true;
  base.AddState("Idle_02", PetClip("Idle_02", kPetClipSeconds)).loop = true;
  base.AddState("Walk", PetClip("Walk", kPetClipSeconds)).loop = true;
  base.AddState("Run", PetClip("Run", kPetClipSeconds)).loop = true;
  // No transition in this controller leads into hug, the two Pet_Change states, Listening_01 or
  // Talking_01, so they have to be played by state name. Of these, hug alone has a transition of
  // its own back to idle.
  base.AddState("hug", PetClip("hug", kPetHugSeconds, "OnFinishHug"));
  // The length comes from petAppearAnimTime, 900 / 1000.0 = 0.9 s, so changing that constant
  // changes both change clips with it.
  base.AddState("Pet_Change", PetClip("Pet_Change", Pet::kChangeAnimationSeconds));
  base.AddState("Pet_Change_Back", PetClip("Pet_Change_Back", Pet::kChangeAnimationSeconds));
  base.AddState("Listening_01", PetClip("Listening_01", kPetClipSeconds)).loop = true;
  base.AddState("Talking_01", PetClip("Talking_01", kPetClipSeconds)).loop = true;
  base.defaultState = "Idle_01";
  // The chat's hints fall back on a trigger of either idle, which a session copy replays.
  for (const char* idle : {"Idle_01", "Idle_02"}) {
    // The trigger and the state share one name, so a caller needs a single string whether it sets
    // the trigger or plays the state.
    controller->AddParameter(idle, Type::Trigger);
    base.AddAnyStateTransition(idle).conditions = {{Mode::If, idle}};
  }
  // Walk is entered from Idle_01 alone, while Run can cut in from any state. When Run ends, the
  // pet passes through Idle_01 and goes on to Walk if that flag is still set.
  base.AddTransition("Idle_01", "Walk").conditions = {{Mode::If, "Walk"}};
  base.AddTransition("Walk", "Idle_01").conditions = {{Mode::IfNot, "Walk"}};
  base.AddAnyStateTransition("Run").conditions = {{Mode::If, "Run"}};
  base.AddTransition("Run", "Idle_01").conditions = {{Mode::IfNot, "Run"}};
  // This transition has no condition: the progress of the clip, not a parameter, ends the hug.
  auto& hugEnd = base.AddTransition("hug", "Idle_01");
  hugEnd.hasExitTime = true;
  hugEnd.exitTime = 1;
  // Each trigger plays its own state: the one-shot moves return to idle, the tricks and the hiding
  // pose last until something else plays.
  std::vector<std::pair<std::string, float>> oneShots = {{"eat", kPetEatSeconds}, {"found", kPetClipSeconds}};
  for (const auto& [name, seconds] : oneShots) {
    controller->AddParameter(name, Type::Trigger);
    // Of the two one-shots, eat reports its end through an event; found returns to idle without
    // one.
    base.AddState(name, PetClip(name, seconds, name == "eat" ? "OnFinishFeeding" : nullptr));
    base.AddAnyStateTransition(name).conditions = {{Mode::If, name}};
    auto& back = base.AddTransition(name, "Idle_01");
    back.hasExitTime = true;
    back.exitTime = 1;
  }
  // The list is a copy, so adding coverEyes leaves the trick list itself unchanged. A new trick
  // gets its trigger and state here without further code, but its name must differ from the states
  // added above. The friendly, sit, roll and shake states that the chat's hint table looks up can
  // come from nowhere but this list.
  std::vector<std::string> lasting = PetDataGroup::Tricks();
  lasting.push_back("coverEyes");
  for (const std::string& name : lasting) {
    controller->AddParameter(name, Type::Trigger);
    // Looping keeps the pose going, since no exit transition is added for these states. A pet in
    // coverEyes stays so until another trigger, the Run flag or a direct play takes over.
    base.AddState(name, PetClip(name, kPetClipSeconds)).loop = true;
    base.AddAnyStateTransition(name).conditions = {{Mode::If, name}};
  }
  return controller;
}

void Pet::BuildTemplate(Engine::GameObject& root) {
  const Engine::Color fur(0.93f, 0.78f, 0.55f, 1);
  PetBodyPart(root.transform(), "Body", {0, 0.35f, 0}, {0.5f, 0.4f, 0.8f}, fur);
  PetBodyPart(root.transform(), "Head", {0, 0.65f, 0.45f}, {0.35f, 0.35f, 0.35f}, fur);
  const Engine::Vector3 legSize{0.12f, 0.25f, 0.12f};
  PetBodyPart(root.transform(), "LegFL", {-0.17f, 0.12f, 0.3f}, legSize, fur);
  PetBodyPart(root.transform(), "LegFR", {0.17f, 0.12f, 0.3f}, legSize, fur);
  PetBodyPart(root.transform(), "LegRL", {-0.17f, 0.12f, -0.3f}, legSize, fur);
  PetBodyPart(root.transform(), "LegRR", {0.17f, 0.12f, -0.3f}, legSize, fur);

  auto* collider = root.AddComponent<Engine::BoxCollider>();
  // The box is centred at half its height, so it spans 0.4 - 0.4 = 0 to 0.8 and the root's origin
  // lies at the feet. Positions given to the pet are therefore ground positions.
  collider->SetCenter({0, 0.4f, 0});
  collider->SetSize({0.5f, 0.8f, 1.0f});
  auto* rigidbody = root.AddComponent<Engine::Rigidbody>();
  // Collisions can push the pet but not tip it over; its facing is left to code that sets the
  // rotation.
  rigidbody->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(BuildAnimatorController());

  auto* pet = root.AddComponent<Pet>();
  pet->_necklaceRoot = PetPoint(root.transform(), "NecklaceRoot", {0, 0.55f, 0.35f});
  pet->_capRoot = PetPoint(root.transform(), "CapRoot", {0, 0.88f, 0.45f});
  pet->_clothRoot = PetPoint(root.transform(), "ClothRoot", {0, 0.35f, 0});
  // The shoe points repeat the x and z of the legs, 0.17 and 0.3 to either side, at a height of
  // 0.03. Move a leg and its shoe point has to move with it, as nothing links the two.
  pet->_shoesFrontLRoot = PetPoint(root.transform(), "ShoesFrontLRoot", {-0.17f, 0.03f, 0.3f});
  pet->_shoesFrontRRoot = PetPoint(root.transform(), "ShoesFrontRRoot", {0.17f, 0.03f, 0.3f});
  pet->_shoesRearLRoot = PetPoint(root.transform(), "ShoesRearLRoot", {-0.17f, 0.03f, -0.3f});
  pet->_shoesRearRRoot = PetPoint(root.transform(), "ShoesRearRRoot", {0.17f, 0.03f, -0.3f});
}

}  // namespace Plimora
