// HumanBodyBones: the engine's ids of the bones of a human skeleton (0 to 54), and their standard
// names ("Hips", "LeftUpperLeg", ... "UpperChest"). Any thread.
#pragma once

#include <string_view>

namespace Engine {

enum class HumanBodyBones {
  Hips = 0, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, Spine, Chest,
  Neck, Head, LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand,
  RightHand, LeftToes, RightToes, LeftEye, RightEye, Jaw,
  LeftThumbProximal, LeftThumbIntermediate, LeftThumbDistal, LeftIndexProximal, LeftIndexIntermediate,
  LeftIndexDistal, LeftMiddleProximal, LeftMiddleIntermediate, LeftMiddleDistal, LeftRingProximal,
  LeftRingIntermediate, LeftRingDistal, LeftLittleProximal, LeftLittleIntermediate, LeftLittleDistal,
  RightThumbProximal, RightThumbIntermediate, RightThumbDistal, RightIndexProximal, RightIndexIntermediate,
  RightIndexDistal, RightMiddleProximal, RightMiddleIntermediate, RightMiddleDistal, RightRingProximal,
  RightRingIntermediate, RightRingDistal, RightLittleProximal, RightLittleIntermediate, RightLittleDistal,
  UpperChest = 54,
  LastBone = 55,
};

// The bone's standard name; empty for LastBone and values outside 0..54.
std::string_view HumanBodyBoneName(HumanBodyBones bone);

}  // namespace Engine
