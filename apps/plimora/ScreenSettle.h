// ScreenSettle: whether what the screen shows has come to rest: no scene change under way, no town
// intro or loading cover up and no fade running, judged by every active canvas group keeping its
// alpha over the last two frames (the loading canvas's fades and the popups' open and close movements
// all move one; a movement that a new screen starts begins within a frame of it). Plain object; main
// thread, once at each end of frame.
#pragma once

#include <cstdint>
#include <map>

namespace Plimora::Headless {

class ScreenSettle {
 public:
  static constexpr int kStillFrames = 2;

  // Compares the canvas groups with the last call's; true when nothing moved in the last
  // kStillFrames frames.
  bool Step();
  bool settled() const { return still_ >= kStillFrames; }

 private:
  std::map<std::int32_t, float> alphas_;  // by instance id, at the last call
  int still_ = 0;                         // frames in a row in which nothing moved
};

}  // namespace Plimora::Headless
