/*
 * Looks up a bone's name in a constant table indexed by the enum's number.
 */
#include "engine/anim/HumanBodyBones.h"

#include <array>

namespace Engine {

std::string_view HumanBodyBoneName(HumanBodyBones bone) {
  // The order must follow HumanBodyBones exactly: LeftHand is 17 and RightThumbProximal 39, and
  // UpperChest comes last at 54 although it belongs to the torso. A name put in the middle would
  // shift the ones after it.
  static constexpr std::array<std::string_view, 55> names = {
      "Hips", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot", "RightFoot", "Spine",
      "Chest", "Neck", "Head", "LeftShoulder", "RightShoulder", "LeftUpperArm", "RightUpperArm", "LeftLowerArm",
      "RightLowerArm", "LeftHand", "RightHand", "LeftToes", "RightToes", "LeftEye", "RightEye", "Jaw",
      "LeftThumbProximal", "LeftThumbIntermediate", "LeftThumbDistal", "LeftIndexProximal", "LeftIndexIntermediate",
      "LeftIndexDistal", "LeftMiddleProximal", "LeftMiddleIntermediate", "LeftMiddleDistal", "LeftRingProximal",
      "LeftRingIntermediate", "LeftRingDistal", "LeftLittleProximal", "LeftLittleIntermediate", "LeftLittleDistal",
      "RightThumbProximal", "RightThumbIntermediate", "RightThumbDistal", "RightIndexProximal",
      "RightIndexIntermediate", "RightIndexDistal", "RightMiddleProximal", "RightMiddleIntermediate",
      "RightMiddleDistal", "RightRingProximal", "RightRingIntermediate", "RightRingDistal", "RightLittleProximal",
      "RightLittleIntermediate", "RightLittleDistal", "UpperChest"};
  const int i = static_cast<int>(bone);
  // The sign is checked before the cast to an unsigned index; LastBone, 55, equals the table's
  // size and so gives the empty view.
  return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)] : std::string_view();
}

}  // namespace Engine
