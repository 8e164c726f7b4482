// BVHAnimationLoader: turns one parsed motion file into a legacy clip for the avatar whose animator
// shares its object: every file joint is matched to a bone (folded names, renaming pairs, the
// standard humanoid names), positions and Euler rotations become local positions and quaternions
// with the X axis mirrored, one key per frame, and the clip is registered with the object's clip
// player. Each build also keeps the first-frame and last-frame poses the motion player blends
// through. Failures come back as InvalidArgument with the builder's fixed messages. Owned by its
// GameObject; main thread only.
//
//   auto* loader = body->AddComponent<Plimora::BVHAnimationLoader>();
//   if (Engine::Status s = loader->LoadAnimation(path); !s.ok()) Log(s.message());
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/base/Result.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "plimora/avatar/BVHParser.h"

namespace Plimora {

class BVHAnimationLoader : public Engine::Behaviour {
 public:
  // A file joint name and the avatar bone name it stands for.
  struct FakeDictionary {
    std::string bvhName;
    std::string targetName;
  };
  // Added to the root's height: the body model stands this far below its hips.
  static constexpr float kRootHeightOffset = 0.5865937f;

  // ---- settings ----
  Engine::Ref<Engine::Animator> targetAvatar;
  std::string filename;
  bool autoStart = false;
  bool blender = false;  // a Z-up exporter's file
  float frameRate = 60;
  std::string clipName;
  bool standardBoneNames = true;
  bool flexibleBoneNames = true;
  std::vector<FakeDictionary> boneRenamingMap;
  bool autoPlay = false;

  // ---- what the last build left ----
  std::unique_ptr<BVHParser> bp;
  std::int32_t frames = 0;
  std::shared_ptr<Engine::AnimationClip> clip;
  Engine::Ref<Engine::Animation> anim;
  Engine::Ref<Engine::Transform> rootBone;
  std::string prefix;
  std::vector<std::pair<std::string, Engine::Quaternion>> startRotation, endRotation;
  std::vector<std::pair<std::string, Engine::Vector3>> startPosition;

  BVHAnimationLoader() = default;
  BVHAnimationLoader(const BVHAnimationLoader& other);

  void Start() override;

  // Reads, parses and builds; an empty path only logs, and the path of the last built clip does
  // nothing again. A failed load leaves the avatar where it stood and can be retried.
  Engine::Status LoadAnimation(const std::string& filePath);
  const std::string& LoadedFilePath() const { return loadedFilePath; }
  // The file as text: UTF-8, or UTF-16 when its byte-order mark says so.
  static Engine::Result<std::string> parseFile(const std::filesystem::path& path);
  Engine::Status parse(std::string_view text);
  bool IsAnimationLoaded() const { return bp != nullptr && clip != nullptr; }
  Engine::Status loadAnimation();

  // Spaces and underscores dropped and lower-cased, when flexibleBoneNames is on.
  std::string flexibleName(std::string_view name) const;
  Engine::Result<Engine::Transform*> getBoneByName(std::string name, Engine::Transform* transform, bool first) const;
  static Engine::Result<std::string> getPathBetween(Engine::Transform* target, Engine::Transform* root,
                                                    bool skipFirst, bool skipLast);

  static std::int32_t TEST_ClipCount() { return clipCount; }

 private:
  Engine::Status EnsureAvatar();
  Engine::Status BuildNameMap();
  Engine::Status FindRootBone();
  bool Matches(Engine::Transform* bone, const std::string& key) const;
  Engine::Status getCurves(Engine::AnimationClip& out, std::string path, const BVHParser::BVHBone& node,
                           Engine::Transform* bone, bool first);
  void PositionCurves(Engine::AnimationClip& out, const std::string& path, const BVHParser::BVHBone& node, bool root);
  void RotationCurves(Engine::AnimationClip& out, const std::string& path, const BVHParser::BVHBone& node,
                      Engine::Transform* bone, bool root);

  static inline std::int32_t clipCount = 0;
  bool nameMapBuilt = false;
  std::map<std::string, Engine::Ref<Engine::Transform>> nameMap;
  std::map<std::string, std::string> renamingMap;
  std::string loadedFilePath;
};

}  // namespace Plimora
