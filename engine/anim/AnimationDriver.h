// The frame loop's side of animation: the enabled Animators and Animations, stepped once per frame
// after Update (and AnimatePhysics animators in each fixed step). Internal to engine/anim.
#pragma once

namespace Engine {

class Animation;
class Animator;

class AnimationDriver {
 public:
  static void Add(Animator* animator);
  static void Remove(Animator* animator);
  static void Add(Animation* animation);
  static void Remove(Animation* animation);
};

}  // namespace Engine
