// TivraShortLip: a shorts template's lip file: where the avatar stands in the preview area and the
// mouth track that follows the performer's video. Plain records read by the JSON reader; any thread.
//
//   if (const FrameBlendshapeWeights* frame = lip.audioLipData.FrameAfter(videoSeconds)) Mouth(frame->weights[0]);
#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Vector3.h"

namespace Plimora {

struct LipVector {
  float x = 0;
  float y = 0;
  float z = 0;

  Engine::Vector3 ToVector3() const { return {x, y, z}; }
};
PLIMORA_JSON_RECORD(LipVector, x, y, z)

struct FrameBlendshapeWeights {
  float timestamp = 0;  // seconds of the performer's video
  std::vector<float> weights;  // the first goes to every vowel shape; the rest are carried
};
PLIMORA_JSON_RECORD(FrameBlendshapeWeights, timestamp, weights)

struct AudioLipData {
  std::vector<FrameBlendshapeWeights> frames;  // ascending by timestamp, as the files are written

  // The first frame in file order whose timestamp lies after t (one at t itself is passed over), or
  // null when none does. Looked up by halving once the frames are known to ascend.
  const FrameBlendshapeWeights* FrameAfter(float t) const;
  // Called once the frames are read: whether FrameAfter may halve.
  void Index();

 private:
  bool ascending_ = false;
};
PLIMORA_JSON_RECORD(AudioLipData, frames)

struct TivraShortLip {
  LipVector avatarPosition;
  LipVector avatarRotation;  // Euler degrees added to the avatar's base turn
  float avatarScale = 1;
  AudioLipData audioLipData;
};
PLIMORA_JSON_RECORD(TivraShortLip, avatarPosition, avatarRotation, avatarScale, audioLipData)

}  // namespace Plimora
