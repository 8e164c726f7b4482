// PoseClips: the body's animation clips a bundle source lists in its "poses.json", made here from a
// few key poses rather than kept as files. A motion names, for bones by their path under the body's
// animator, key rotations as Euler degrees at times in seconds; each clip file is one motion, written
// as an ".anim" text with the rotations as quaternion curves, looping:
//   {"motions": {"wave": {"Armature/Root/Hips/Spine/RightShoulder/RightArm": [[0, 0, 0, 0], [0.5, 0, 0, 150]]}},
//    "clips": [{"file": "glimmetanimations/happy_01.anim", "motion": "wave"}]}
// Stage copies such a source folder into the staging folder (StagedSource), writes the clips into
// the copy and adds them to its "bundle.json"; a folder without the file is used as it stands.
// Stateless.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One bone's keys: time, then the rotation about x, y and z in degrees.
using PoseKeys = std::vector<std::vector<float>>;
using PoseMotion = std::map<std::string, PoseKeys>;

class PoseClips {
 public:
  static constexpr int kFrameRate = 30;

  // The clip's ".anim" text; none with the reason for a key that is not four numbers or times that
  // do not rise.
  static std::optional<std::string> ClipText(const PoseMotion& motion, std::string& error);
  static std::optional<std::filesystem::path> Stage(const std::filesystem::path& source,
                                                    const std::filesystem::path& stagingFolder, std::string& error);
};
