// MemoBlueprints: the post-it object of the home, its bell and read animations and its world button.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Highlighter.h"
#include "engine/ui/Canvas.h"
#include "plimora/core/SimpleAnimationEvent.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/social/SpaceMemoBtn.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// The length of each swing clip and also the time stamp of the events in PostItReadController, so
// an event falls on the last key of its clip. Change it here for both: an event stamped with its
// own number could come before the swing is done or lie past the end of the clip.
constexpr float kPostItTurnSeconds = 0.3f;

// Keys only localScale.x, in a straight line over the whole clip, and leaves the other axes alone.
// For from 1 and to 1.5 the width is 1.25 after 0.15 seconds and 1.5 after 0.3.
std::shared_ptr<Engine::AnimationClip> PostItSwing(const char* name, float from, float to) {
  auto clip = std::make_shared<Engine::AnimationClip>(name);
  clip->SetCurve<Engine::Transform>("", "localScale.x", Engine::AnimationCurve::Linear(0, from, kPostItTurnSeconds, to));
  return clip;
}

// The parameter is a Bool and not a one-time signal: the bell rings for as long as it is set and
// goes back to Idle once it is cleared.
std::shared_ptr<Engine::RuntimeAnimatorController> PostItBellController() {
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("SpaceMemoBell");
  controller->AddParameter(MemoBtn::kBellParameter, Engine::AnimatorControllerParameterType::Bool);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Idle");
  // Without the loop the clip would run once, 0.3 seconds, and then stand still at width 1.15
  // while the parameter is still set.
  layer.AddState("Ring", PostItSwing("Ring", 1, 1.15f)).loop = true;
  auto& ring = layer.AddTransition("Idle", "Ring");
  ring.conditions = {{Engine::AnimatorConditionMode::If, MemoBtn::kBellParameter}};
  ring.duration = 0;
  auto& still = layer.AddTransition("Ring", "Idle");
  still.conditions = {{Engine::AnimatorConditionMode::IfNot, MemoBtn::kBellParameter}};
  still.duration = 0;
  return controller;
}

// Closed -> Open (ends with event 0) -> Opened -> Close (ends with event 1) -> Closed, on "Read".
std::shared_ptr<Engine::RuntimeAnimatorController> PostItReadController() {
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("SpaceMemoRead");
  controller->AddParameter(MemoBtn::kReadParameter, Engine::AnimatorControllerParameterType::Bool);
  auto open = PostItSwing("Open", 1, 1.5f);
  // The handler is named by a string, so renaming it elsewhere gives no compile error here. The
  // last value tells the opened event from the closed one, as both clips use the same handler.
  open->AddEvent({kPostItTurnSeconds, "InvokeFrameEvent", "", 0.0f, MemoBtn::kOpenedEvent});
  // Starts at the width where Open ends and ends where Open starts, so the paper does not jump
  // between the states.
  auto close = PostItSwing("Close", 1.5f, 1);
  close->AddEvent({kPostItTurnSeconds, "InvokeFrameEvent", "", 0.0f, MemoBtn::kClosedEvent});
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Closed");
  layer.AddState("Open", open);
  layer.AddState("Opened");
  layer.AddState("Close", close);
  const auto when = [&](const char* from, const char* to, Engine::AnimatorConditionMode mode) {
    auto& step = layer.AddTransition(from, to);
    step.conditions = {{mode, MemoBtn::kReadParameter}};
    step.duration = 0;
  };
  // Only the two resting states look at the parameter. If it is cleared while Open still plays,
  // the clip runs to its end, Opened is entered and Close follows from there, so the opened event
  // comes before the closed one.
  when("Closed", "Open", Engine::AnimatorConditionMode::If);
  when("Opened", "Close", Engine::AnimatorConditionMode::IfNot);
  // These two steps have no condition and go by time: exitTime 1 is one whole run of the clip.
  // Leaving earlier would cut off the event on its last key.
  for (const auto& [from, to] : {std::pair{"Open", "Opened"}, std::pair{"Close", "Closed"}}) {
    auto& end = layer.AddTransition(from, to);
    end.hasExitTime = true;
    end.exitTime = 1;
    end.duration = 0;
  }
  return controller;
}

// Puts the animator on a new child of parent, so a swing scales that child alone and parent keeps
// its own scale.
Engine::Animator* AddPostItAnimator(Engine::Transform* parent, const char* name,
                                    std::shared_ptr<Engine::RuntimeAnimatorController> controller) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(std::move(controller));
  return animator;
}

}  // namespace

// Adds to root the parts that SpaceMemoBtn works with and stores them in its fields. Resting and
// the two icons start active; Reading, ReadMe, CloseCamera and InteractionButton start switched
// off.
void MemoBlueprints::BuildSpaceMemoObject(Engine::GameObject& root) {
  root.AddComponent<Engine::Highlighter>();
  auto* memo = root.AddComponent<SpaceMemoBtn>();
  Engine::Transform* resting = Engine::GameObject::Create("Resting", root.transform())->transform();
  memo->_shakeAnimator = AddPostItAnimator(resting, "Bell", PostItBellController());
  Engine::GameObject* reading = Engine::GameObject::Create("Reading", root.transform());
  memo->_readAnimator = AddPostItAnimator(reading->transform(), "Paper", PostItReadController());
  // Paper carries SimpleAnimationEvent next to its Animator; Bell goes without, since its clip has
  // no events.
  memo->_readAnimator->gameObject()->AddComponent<SimpleAnimationEvent>();
  reading->SetActive(false);
  memo->_readIcon = Engine::GameObject::Create("ReadIcon", root.transform());
  memo->_newIcon = Engine::GameObject::Create("NewIcon", root.transform());
  Engine::GameObject* badge = Engine::GameObject::Create("ReadMe", root.transform());
  badge->SetActive(false);
  memo->_readMeUI = badge;
  Engine::GameObject* camera = Engine::GameObject::Create("CloseCamera", root.transform());
  memo->_cam = camera->AddComponent<Engine::Camera>();
  // With its object off, the close camera does not render until that object is switched on.
  camera->SetActive(false);

  // The world button over the post-it: a small world-space canvas.
  Engine::GameObject* world = Engine::GameObject::Create("InteractionButton", root.transform());
  world->transform()->SetLocalPosition({0, 0.35f, 0});
  // Brings the canvas from UI units down to the size of the post-it: 200 by 100 becomes 0.4 by 0.2
  // in root's space.
  world->transform()->SetLocalScale(Engine::Vector3::one() * 0.002f);
  world->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  UI::UIBuild::Place(*world, {200, 100});
  UI::UIBuild::MakeButton("Button", world->transform(), "포스트잇", {200, 100}, {})
      ->onClick.AddPersistentListener([memo = Engine::Ref<SpaceMemoBtn>(memo)] { memo->OnClickInteractionBtn(); });
  memo->_interactionBtnObj = world;
  world->SetActive(false);
}

}  // namespace Plimora
