// Sequence: a tween made of other tweens and callbacks laid out on one timeline: appended one after
// another, joined to run together, inserted at a time, with intervals and callbacks between. It is
// a Tween itself (loops, delay, callbacks, control, nesting in another sequence). Callbacks fire
// each time the play head passes them, in time order (backwards too, in a Yoyo loop). The tweens
// added belong to it from then on and are controlled through it. Build it before it starts (the
// frame after it was made). Main thread only.
//
//   Engine::Sequence::Create()
//       .Append(Engine::Tweens::Fade(group, 1, 0.5f))
//       .AppendInterval(1)
//       .Append(Engine::Tweens::Fade(group, 0, 0.5f))
//       .AppendCallback([&] { tip->SetActive(false); });
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class SequenceCore;

class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  // After everything placed so far.
  Sequence& Append(Tween tween);
  // At the same time as the last tween or callback placed.
  Sequence& Join(Tween tween);
  // At `at` seconds from the sequence's start.
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything placed so far later by seconds.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  explicit Sequence(Tween tween) : Tween(std::move(tween)) {}
  SequenceCore* Building(const char* what) const;
};

}  // namespace Engine
