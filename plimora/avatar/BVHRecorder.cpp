// The skeleton: the skinned meshes' bones under the topmost of them, with the transforms between
// listed bones filled in so that every joint's parent in the file is its parent in the scene.
#include "plimora/avatar/BVHRecorder.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Plimora {
namespace {

// Shared status for a step called before what it needs is in place.
Engine::Status OutOfOrder(std::string message) {
  return Engine::Status(Engine::StatusCode::Unavailable, std::move(message));
}

const std::string& BoneNameOf(const Engine::Transform* t) { return t->gameObject()->name(); }

// Inclusive: a bone lies below itself.
bool Below(const Engine::Transform* t, const Engine::Transform* top) { return t->IsChildOf(top); }

}  // namespace

// Settings are copied; the skeleton, hierarchy, frames and timing start fresh. LateUpdate
// therefore does nothing on a copy until its own hierarchy and frames exist.
BVHRecorder::BVHRecorder(const BVHRecorder& other)
    : Engine::Behaviour(other),
      frameRate(other.frameRate),
      catchUp(other.catchUp),
      directory(other.directory),
      filename(other.filename),
      overwrite(other.overwrite),
      blender(other.blender),
      capturing(other.capturing),
      enforceHumanoidBones(other.enforceHumanoidBones),
      scripted(other.scripted),
      lowPrecision(other.lowPrecision),
      targetAvatar(other.targetAvatar),
      rootBone(other.rootBone),
      bones(other.bones) {}

// Adds to boneMap without clearing it, so callers pass an empty map. The check for a humanoid
// comes before the controller is detached, so a failure leaves the animator unchanged.
Engine::Status BVHRecorder::populateBoneMap(BoneMap& boneMap, Engine::Animator* targetAvatar) {
  if (!targetAvatar || !targetAvatar->isHuman())
    return Engine::Status(Engine::StatusCode::InvalidArgument,
                          "Enforce humanoid bones and rename bones can only be used with humanoid avatars.");
  // The bones are read with no controller pose applied.
  auto controller = targetAvatar->runtimeAnimatorController();
  targetAvatar->SetRuntimeAnimatorController(nullptr);
  for (int id = 0; id < static_cast<int>(Engine::HumanBodyBones::LastBone); ++id) {
    const auto bone = static_cast<Engine::HumanBodyBones>(id);
    // Bones the animator has no transform for are left out, so the map can hold fewer entries than
    // there are ids.
    if (Engine::Transform* t = targetAvatar->GetBoneTransform(bone))
      boneMap[t] = std::string(Engine::HumanBodyBoneName(bone));
  }
  targetAvatar->SetRuntimeAnimatorController(std::move(controller));
  return {};
}

Engine::Transform* BVHRecorder::getRootBone(Engine::Animator* avatar, const std::vector<Engine::Transform*>& bones) {
  std::vector<Engine::Transform*> all = bones;
  if (all.empty() && avatar) {
    for (auto* mesh : avatar->gameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
      for (const auto& bone : mesh->bones())
        if (bone) all.push_back(bone.get());
  }
  Engine::Transform* candidate = nullptr;
  for (Engine::Transform* bone : all) {
    if (!bone) continue;
    // The candidate climbs whenever one of its ancestors turns up: Hand, Arm, Spine in one chain
    // ends at Spine, in whatever order they come. A bone that is not above the candidate never
    // replaces it, so among unrelated chains the first one's top is returned.
    if (!candidate || Below(candidate, bone)) candidate = bone;
  }
  return candidate;
}

Engine::Status BVHRecorder::EnsureAvatar() {
  // An animator already assigned wins; otherwise the one on this object is stored for later calls.
  if (!targetAvatar) targetAvatar = GetComponent<Engine::Animator>();
  if (!targetAvatar) return OutOfOrder("No target avatar set.");
  return {};
}

Engine::Status BVHRecorder::getBones() {
  if (Engine::Status s = EnsureAvatar(); !s.ok()) return s;
  // A local map used as a filter; the boneMap member that supplies the names is filled by
  // buildSkeleton.
  BoneMap humanoid;
  if (enforceHumanoidBones)
    if (Engine::Status s = populateBoneMap(humanoid, targetAvatar.get()); !s.ok()) return s;
  std::set<Engine::Transform*> seen;
  std::vector<Engine::Transform*> found;
  for (auto* mesh : targetAvatar->gameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
    for (const auto& ref : mesh->bones()) {
      Engine::Transform* bone = ref.get();
      if (!bone || (rootBone && (bone == rootBone.get() || !Below(bone, rootBone.get())))) continue;
      if (enforceHumanoidBones && !humanoid.contains(bone)) continue;
      // Meshes can share bones, so each transform is taken the first time it is met.
      if (seen.insert(bone).second) found.push_back(bone);
    }
  }
  // Orders the list by name, with equal names kept in the order found. The order of children in
  // the skeleton does not come from here but from the scene.
  std::stable_sort(found.begin(), found.end(),
                   [](Engine::Transform* a, Engine::Transform* b) { return BoneNameOf(a) < BoneNameOf(b); });
  bones.assign(found.begin(), found.end());
  return {};
}

// True for a listed bone and also for an unlisted transform with a listed bone below it. With only
// Hand listed under Arm, Arm is accepted as a link and Hand after it, while a branch holding no
// listed bone is dropped. A match is removed from listed, so the caller must pass a working copy.
bool BVHRecorder::IsListed(Engine::Transform* t, std::vector<Engine::Transform*>& listed) const {
  auto it = std::find(listed.begin(), listed.end(), t);
  if (it != listed.end()) {
    listed.erase(it);
    return true;
  }
  return std::any_of(listed.begin(), listed.end(), [t](Engine::Transform* b) { return Below(b, t); });
}

Engine::Status BVHRecorder::buildSkeleton() {
  if (Engine::Status s = EnsureAvatar(); !s.ok()) return s;
  // References that have become null are dropped first, so a list of nothing but those counts as
  // empty.
  std::erase_if(bones, [](const Engine::Ref<Engine::Transform>& b) { return !b; });
  if (bones.empty())
    return OutOfOrder("Target avatar, root bone and the bones list have to be set before calling buildSkeleton(). "
                      "You can initialize bones list by calling getBones().");
  std::vector<Engine::Transform*> listed(bones.begin(), bones.end());
  // Replaces any root set earlier with the topmost of the listed bones.
  rootBone = getRootBone(targetAvatar.get(), listed);
  if (!rootBone) return OutOfOrder("No root bone found.");
  // populateBoneMap only adds, so entries from an earlier build have to go first. Without
  // enforceHumanoidBones the map stays empty and the joints take their scene names.
  boneMap.clear();
  if (enforceHumanoidBones)
    if (Engine::Status s = populateBoneMap(boneMap, targetAvatar.get()); !s.ok()) return s;
  basePosition = targetAvatar->transform()->position();

  // The root is already the top node. Left in the list, it would never be matched, because the
  // walk below looks at children only.
  std::erase(listed, rootBone.get());
  skel = std::make_unique<SkelTree>();
  skel->transform = rootBone;
  // Breadth-first walk. The raw pointers stay valid while children grows, because each node is a
  // separate allocation owned by its unique_ptr.
  std::deque<SkelTree*> queue{skel.get()};
  while (!queue.empty()) {
    SkelTree* node = queue.front();
    queue.pop_front();
    for (Engine::Transform* child : node->transform->children()) {
      if (!IsListed(child, listed)) continue;
      auto& made = node->children.emplace_back(std::make_unique<SkelTree>());
      made->transform = child;
      queue.push_back(made.get());
    }
  }
  std::vector<std::string> standardNames;
  for (const auto& [bone, name] : boneMap) standardNames.push_back(name);
  NameNodes(*skel, standardNames);
  return {};
}

// A mapped bone takes its standard name. Another bone whose scene name equals a standard one gets
// an underscore: an unmapped "Hips" becomes "Hips_" when the map already uses "Hips".
void BVHRecorder::NameNodes(SkelTree& node, const std::vector<std::string>& standardNames) const {
  Engine::Transform* t = node.transform.get();
  if (auto it = boneMap.find(t); it != boneMap.end()) {
    node.name = it->second;
  } else {
    node.name = BoneNameOf(t);
    if (std::find(standardNames.begin(), standardNames.end(), node.name) != standardNames.end()) node.name += "_";
  }
  for (auto& child : node.children) NameNodes(*child, standardNames);
}

void BVHRecorder::Start() {
  // With scripted on, the caller runs these steps itself.
  if (scripted) return;
  // A preset bone list is used as it is. Each later step runs only if the one before succeeded, so
  // one message is logged, for the first failure.
  Engine::Status s = bones.empty() ? getBones() : Engine::Status();
  if (s.ok()) s = buildSkeleton();
  if (s.ok()) s = genHierarchy();
  if (!s.ok()) Engine::Debug::LogError(s.message());
}

void BVHRecorder::LateUpdate() {
  if (!frames || !hierarchy) return;
  const float now = Engine::Time::time();
  if (!capturing) {
    // While idle, the clock reference follows the current time, so a recording switched on later
    // does not try to make up the pause.
    lastFrame = now;
    first = true;
    return;
  }
  const float interval = 1.0f / frameRate;
  // The first sample skips the wait. With a rate of 10, a lastFrame of 2.0 and a sample at 2.13,
  // catchUp moves lastFrame to 2.1 and the next is due at 2.2; without it lastFrame is 2.13 and
  // the next is due at 2.23.
  if (!first && now < lastFrame + interval) return;
  // On a fixed grid a slow app samples every frame until the grid has caught up with the clock.
  lastFrame = catchUp ? lastFrame + interval : now;
  (void)captureFrame();
  first = false;
}

}  // namespace Plimora
