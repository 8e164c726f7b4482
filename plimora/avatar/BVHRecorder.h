// BVHRecorder: records an animated avatar into a motion file: a joint hierarchy made from the bones
// of the avatar's skinned meshes, then the root position and every joint's rotation sampled once per
// frame interval while `capturing` is on, written under the first free name in the persistent data
// folder. Steps called out of order fail with Unavailable and the recorder's fixed messages.
// Also the humanoid bone map and root-bone search the clip builder shares. Owned by its GameObject;
// main thread only.
//
//   recorder->capturing = true;            // sampled late in each frame from now on
//   ...
//   Engine::Result<std::filesystem::path> saved = recorder->saveBVH();
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Result.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Plimora {

class BVHRecorder : public Engine::Behaviour {
 public:
  // Bone to its standard humanoid name.
  using BoneMap = std::map<Engine::Transform*, std::string>;
  struct SkelTree {
    std::string name;
    Engine::Ref<Engine::Transform> transform;
    std::vector<std::unique_ptr<SkelTree>> children;
  };

  // ---- settings ----
  float frameRate = 60;
  bool catchUp = true;
  std::string directory;
  std::string filename;
  bool overwrite = false;
  bool blender = true;
  bool capturing = false;
  bool enforceHumanoidBones = false;
  bool scripted = false;
  bool lowPrecision = false;
  Engine::Ref<Engine::Animator> targetAvatar;
  Engine::Ref<Engine::Transform> rootBone;
  std::vector<Engine::Ref<Engine::Transform>> bones;

  // ---- state ----
  std::unique_ptr<SkelTree> skel;
  std::vector<SkelTree*> boneOrder;
  BoneMap boneMap;
  Engine::Vector3 basePosition;
  Engine::Vector3 offsetScale = Engine::Vector3::one();
  std::optional<std::string> hierarchy;
  std::optional<std::vector<std::string>> frames;
  std::int32_t frameNumber = 0;
  float lastFrame = 0;
  bool first = true;
  std::filesystem::path lastSavedFile;

  BVHRecorder() = default;
  BVHRecorder(const BVHRecorder& other);

  // The humanoid bones the animator reports (ids 0 to 54) with their standard names.
  static Engine::Status populateBoneMap(BoneMap& boneMap, Engine::Animator* targetAvatar);
  // The topmost of the bones, or of every skinned mesh's bones below the animator when none are
  // given; null when there are none.
  static Engine::Transform* getRootBone(Engine::Animator* avatar, const std::vector<Engine::Transform*>& bones);

  void Start() override;
  void LateUpdate() override;

  Engine::Status getBones();
  Engine::Status buildSkeleton();
  Engine::Status genHierarchy();
  Engine::Status captureFrame();
  void clearCapture();
  Engine::Result<std::string> genBVH() const;
  Engine::Result<std::filesystem::path> saveBVH();

  // One number as the files carry it: a space or "-", then six decimals (two with lowPrecision).
  std::string Number(float value) const;
  std::string getOffset(Engine::Vector3 v) const;
  std::string getRotation(Engine::Quaternion q) const;

 private:
  Engine::Status EnsureAvatar();
  bool IsListed(Engine::Transform* t, std::vector<Engine::Transform*>& listed) const;
  void NameNodes(SkelTree& node, const std::vector<std::string>& standardNames) const;
  void WriteJoint(std::string& out, SkelTree& node, const SkelTree& parent, int level);
};

}  // namespace Plimora
