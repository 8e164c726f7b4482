/*
 * Finds the mouth frame that follows a given time, by binary search when Index has found the
 * timestamps ascending and by a scan in file order otherwise.
 */
#include "plimora/media/TivraShortLip.h"

#include <algorithm>

namespace Plimora {

namespace {

bool Earlier(const FrameBlendshapeWeights& a, const FrameBlendshapeWeights& b) { return a.timestamp < b.timestamp; }

}  // namespace

void AudioLipData::Index() { ascending_ = std::is_sorted(frames.begin(), frames.end(), Earlier); }

const FrameBlendshapeWeights* AudioLipData::FrameAfter(float t) const {
  if (ascending_) {
    // With frames at 0.1, 0.2 and 0.3, t = 0.2 gives the 0.3 frame.
    const auto after = std::upper_bound(frames.begin(), frames.end(), t,
                                        [](float at, const FrameBlendshapeWeights& frame) { return at < frame.timestamp; });
    return after == frames.end() ? nullptr : &*after;
  }
  for (const FrameBlendshapeWeights& frame : frames)
    if (frame.timestamp > t) return &frame;
  return nullptr;
}

}  // namespace Plimora
