// SequenceCore: a tween whose timeline holds other tweens and callbacks at set places. Playing it
// forward runs the children and fires the callbacks in time order; a Yoyo loop plays them backwards.
// The children belong to it (the frame loop does not step them). Engine internals of engine/tween;
// main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

class SequenceCore final : public TweenCore {
 public:
  // False (with an error) for a tween that started, was killed, is in a sequence, or is this one.
  bool Place(double at, const std::shared_ptr<TweenCore>& tween);
  void PlaceCallback(double at, std::function<void()> callback);
  // Moves everything later by seconds (an interval at the front).
  void ShiftAll(double seconds);
  // The start of the last tween or callback placed: where a Join goes.
  double lastStart = 0;

 protected:
  void Render(int c, double at) override;
  void BeginCycle(int c) override;
  void RenderStart() override;
  void KillChildren(bool silently) override;

 private:
  struct Item {
    double start;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
    double end() const { return tween ? start + tween->FullDuration() : start; }
  };
  void Insert(Item item);
  void Forward(double from, double to);
  void Backward(double from, double to);

  std::vector<Item> items_;  // by start; equal starts in the order they were placed
  double prevLocal_ = -1;    // where the last render left the play head, -1 before a cycle
};

}  // namespace Engine
