/*
 * Builds an animator controller in code: eleven Bool parameters, one Float, and a single layer of
 * named states. Poses that are held get their loop flag set; the other states keep the default.
 * Each Build call makes a new controller.
 */
#include "plimora/avatar/AvatarAnimatorController.h"

namespace Plimora {
namespace {

std::shared_ptr<Engine::RuntimeAnimatorController> Make() {
  using Type = Engine::AnimatorControllerParameterType;
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("MiboAvatar");
  for (const char* name : {"Run", "Walk", "coverEyes", "Photo", "Swim", "Board", "Mirror", "Tug_Start", "Tug_Action",
                           "Change_Costume", "Drive"})
    controller->AddParameter(name, Type::Bool);
  controller->AddParameter("Swim_Blend", Type::Float);
  // The layer is taken by reference, so the states added below land in the controller itself.
  Engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
  for (const char* loop : {"Idle", "Sit", "Lie"}) base.AddState(loop).loop = true;
  // The emotes of the shipped emote list.
  for (const char* emote : {"Hello", "Clap", "Dance", "Cheer"}) base.AddState(emote);
  for (const char* once : {"Jump", "Hug", "Board_Jump", "Drive_Jump"}) base.AddState(once);
  // The road-safety pose of the education start panel's preview.
  base.AddState("Traffic_kid_ani").loop = true;
  return controller;
}

}  // namespace

std::shared_ptr<Engine::RuntimeAnimatorController> AvatarAnimatorController::Build() { return Make(); }

}  // namespace Plimora
