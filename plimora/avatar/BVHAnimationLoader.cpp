// The build: the root bone by name from the avatar down, a path prefix to it, then one joint at a
// time from the file's root, each a direct child of the bone matched for its parent.
#include "plimora/avatar/BVHAnimationLoader.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/TextUnits.h"
#include "plimora/avatar/BVHRecorder.h"

namespace Plimora {
namespace {

// The status shared by the builder's refusals; a file that cannot be read is reported as NotFound
// instead.
Engine::Status Refused(std::string message) {
  return Engine::Status(Engine::StatusCode::InvalidArgument, std::move(message));
}

// getPathBetween keeps pointers to these names, so this must stay a reference to the stored name
// and never a temporary.
const std::string& NameOf(const Engine::Transform* t) { return t->gameObject()->name(); }

// UTF-16 after its byte-order mark, as UTF-8; a broken surrogate becomes U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  // Reads two bytes, so i + 1 must be in range. The casts stop bytes above 0x7F from turning
  // negative; little-endian 41 00 gives 0x0041.
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<std::uint32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  };
  // Starts after the two-byte mark; an odd byte at the end is dropped.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    std::uint32_t cp = unit(i);
    // A high surrogate counts only with a low one right after it. D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      // Skips the low half as well; a broken surrogate consumes only itself, so the unit after it
      // is still read.
      i += 2;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;
    }
    Engine::TextUnits::Append(out, static_cast<char32_t>(cp));
  }
  return out;
}

// Puts the avatar back where it stood however the build ends.
class PoseGuard {
 public:
  // The old pose is saved by the initialisers before the body moves the transform to the origin.
  // The transform must outlive the guard.
  explicit PoseGuard(Engine::Transform* t) : t_(t), position_(t->position()), rotation_(t->rotation()) {
    t->SetPositionAndRotation(Engine::Vector3::zero(), Engine::Quaternion::identity());
  }
  ~PoseGuard() { t_->SetPositionAndRotation(position_, rotation_); }
  PoseGuard(const PoseGuard&) = delete;
  PoseGuard& operator=(const PoseGuard&) = delete;

 private:
  Engine::Transform* t_;
  Engine::Vector3 position_;
  Engine::Quaternion rotation_;
};

}  // namespace

// Copies the settings only. The parsed file, clip, bone maps and loaded path stay behind, so a
// copy has nothing loaded and builds its own clip even for the same file.
BVHAnimationLoader::BVHAnimationLoader(const BVHAnimationLoader& other)
    : Engine::Behaviour(other),
      targetAvatar(other.targetAvatar),
      filename(other.filename),
      autoStart(other.autoStart),
      blender(other.blender),
      frameRate(other.frameRate),
      clipName(other.clipName),
      standardBoneNames(other.standardBoneNames),
      flexibleBoneNames(other.flexibleBoneNames),
      boneRenamingMap(other.boneRenamingMap),
      autoPlay(other.autoPlay) {}

void BVHAnimationLoader::Start() {
  if (!autoStart || filename.empty()) return;
  // Nobody receives a status from Start, so a failure is logged here.
  if (Engine::Status s = LoadAnimation(filename); !s.ok()) Engine::Debug::LogError(s.message());
}

Engine::Status BVHAnimationLoader::LoadAnimation(const std::string& filePath) {
  if (filePath.empty()) {
    Engine::Debug::LogError("BVH file path is empty.");
    // Returns ok although nothing was loaded; IsAnimationLoaded tells whether there is a clip.
    return {};
  }
  // Only the path is compared, so a file changed on disk isn't read again under the same path.
  if (filePath == loadedFilePath) return {};
  Engine::Result<std::string> text = parseFile(filePath);
  if (!text) return text.status();
  if (Engine::Status s = parse(*text); !s.ok()) return s;
  if (Engine::Status s = loadAnimation(); !s.ok()) return s;
  // Only a built clip counts as loaded, so a failed file can be tried again.
  loadedFilePath = filePath;
  return {};
}

Engine::Result<std::string> BVHAnimationLoader::parseFile(const std::filesystem::path& path) {
  // Binary mode keeps line-ending translation from altering the bytes of UTF-16 text.
  std::ifstream file(path, std::ios::binary);
  if (!file) return Engine::Status(Engine::StatusCode::NotFound, "Could not read " + path.string());
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The mark is cut off so that the parser starts at the first real character.
  if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes, false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes, true);
  return bytes;
}

Engine::Status BVHAnimationLoader::parse(std::string_view text) {
  Engine::Result<std::unique_ptr<BVHParser>> parsed = BVHParser::Parse(text);
  if (!parsed) return parsed.status();
  bp = std::move(*parsed);
  // Replaces the configured rate with the file's own: a frame time of 0.04 gives 25.
  frameRate = 1.0f / bp->frameTime;
  return {};
}

std::string BVHAnimationLoader::flexibleName(std::string_view name) const {
  if (!flexibleBoneNames) return std::string(name);
  std::string out;
  out.reserve(name.size());
  // With folding on, "Left_Up Leg" becomes "leftupleg". The cast is needed because tolower is
  // undefined for negative values.
  for (char c : name)
    if (c != ' ' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

Engine::Status BVHAnimationLoader::EnsureAvatar() {
  if (!targetAvatar) targetAvatar = GetComponent<Engine::Animator>();
  if (!targetAvatar) return Refused("No target avatar set.");
  return {};
}

Engine::Status BVHAnimationLoader::BuildNameMap() {
  if (nameMapBuilt || !standardBoneNames) return {};
  BVHRecorder::BoneMap boneMap;
  if (Engine::Status s = BVHRecorder::populateBoneMap(boneMap, targetAvatar.get()); !s.ok()) return s;
  for (const auto& [bone, name] : boneMap) nameMap[flexibleName(name)] = bone;
  // Set only after success, so a failed attempt is repeated on the next load; a finished map is
  // reused.
  nameMapBuilt = true;
  return {};
}

// The key must already be folded. A bone matches by its own name, or by being the very bone the
// standard name stands for.
bool BVHAnimationLoader::Matches(Engine::Transform* bone, const std::string& key) const {
  if (flexibleName(NameOf(bone)) == key) return true;
  auto it = nameMap.find(key);
  return it != nameMap.end() && it->second.get() == bone;
}

Engine::Result<Engine::Transform*> BVHAnimationLoader::getBoneByName(std::string name, Engine::Transform* transform,
                                                                     bool first) const {
  // An exact match on the raw name, made before folding and renaming, so renaming pairs and the
  // error message see "Reg_R".
  if (name == "Leg_R") name = "Reg_R";
  std::string key = flexibleName(name);
  if (auto it = renamingMap.find(key); it != renamingMap.end()) key = it->second;
  // Only with first set may the starting bone itself match; otherwise just its direct children are
  // tried, never deeper ones.
  if (first && Matches(transform, key)) return transform;
  for (Engine::Transform* child : transform->children())
    if (Matches(child, key)) return child;
  return Refused("Could not find bone \"" + name + "\" under bone \"" + NameOf(transform) + "\".");
}

// Walks down from root to target, so target must be root or lie below it. For Avatar/Armature/Hips
// with both ends skipped the result is "Armature/".
Engine::Result<std::string> BVHAnimationLoader::getPathBetween(Engine::Transform* target, Engine::Transform* root,
                                                               bool skipFirst, bool skipLast) {
  std::vector<const std::string*> names;
  if (!skipFirst) names.push_back(&NameOf(root));
  for (Engine::Transform* at = root; at != target;) {
    // Picks the child whose branch holds the target. The last step relies on IsChildOf being true
    // for the target itself.
    auto next = std::find_if(at->children().begin(), at->children().end(),
                             [target](Engine::Transform* c) { return target->IsChildOf(c); });
    if (next == at->children().end())
      return Refused("No path between transforms " + NameOf(target) + " and " + NameOf(root) + " found.");
    at = *next;
    if (at != target || !skipLast) names.push_back(&NameOf(at));
  }
  std::string path;
  for (const std::string* n : names) path += (path.empty() ? "" : "/") + *n;
  // The closing slash lets a bone name be appended directly; a target right below root gives an
  // empty path without one.
  if (skipLast && target != root && !path.empty()) path += "/";
  return path;
}

Engine::Status BVHAnimationLoader::FindRootBone() {
  Engine::Transform* avatar = targetAvatar->transform();
  const std::string& rootName = bp->root->name;
  std::string key = flexibleName(rootName);
  if (auto it = renamingMap.find(key); it != renamingMap.end()) key = it->second;
  // Breadth-first, so the match nearest the avatar wins, and the avatar itself is tried first.
  std::deque<Engine::Transform*> queue{avatar};
  while (!queue.empty()) {
    Engine::Transform* t = queue.front();
    queue.pop_front();
    if (Matches(t, key)) {
      rootBone = t;
      return {};
    }
    queue.insert(queue.end(), t->children().begin(), t->children().end());
  }
  // Without a match by name, a root bone that is already set stays in use before the recorder is
  // asked for one.
  if (rootBone) return {};
  rootBone = BVHRecorder::getRootBone(targetAvatar.get(), {});
  if (!rootBone) return Refused("No root bone \"" + rootName + "\" found.");
  Engine::Debug::LogWarning("Using \"" + NameOf(rootBone.get()) + "\" as the root bone.");
  return {};
}

Engine::Status BVHAnimationLoader::loadAnimation() {
  if (Engine::Status s = EnsureAvatar(); !s.ok()) return s;
  if (!bp) return Refused("No BVH file has been parsed.");
  if (Engine::Status s = BuildNameMap(); !s.ok()) return s;
  // Rebuilt on each load, so edits to the pairs take effect. It must be filled before
  // FindRootBone, which looks names up in it.
  renamingMap.clear();
  for (const FakeDictionary& pair : boneRenamingMap)
    if (!pair.bvhName.empty() && !pair.targetName.empty())
      renamingMap[flexibleName(pair.bvhName)] = flexibleName(pair.targetName);
  startRotation.clear();
  endRotation.clear();
  startPosition.clear();
  if (Engine::Status s = FindRootBone(); !s.ok()) return s;

  frames = bp->frames;
  auto built = std::make_shared<Engine::AnimationClip>(clipName.empty() ? "BVHClip(" + std::to_string(clipCount) + ")"
                                                                         : clipName);
  // The counter is shared by all loaders and moves only for unnamed clips: "BVHClip(0)", then
  // "BVHClip(1)". A build that fails later still uses up its number.
  if (clipName.empty()) ++clipCount;
  built->SetLegacy(true);
  built->SetWrapMode(Engine::WrapMode::Once);
  Engine::Transform* avatar = targetAvatar->transform();
  Engine::Result<std::string> path = getPathBetween(rootBone.get(), avatar, true, true);
  if (!path) return path.status();
  prefix = *path;
  {
    // The curves are built with the avatar at the origin and unrotated; the block ends the guard
    // before the clip is handed over, also on an early return.
    PoseGuard guard(avatar);
    if (Engine::Status s = getCurves(*built, prefix, *bp->root, rootBone.get(), true); !s.ok()) return s;
  }
  built->EnsureQuaternionContinuity();
  // Assigned only once the curves are complete, so a failed build leaves the earlier clip in
  // place.
  clip = built;

  // The clip's paths start below the avatar, so its player has to sit on the animator's object.
  Engine::GameObject* object = targetAvatar->gameObject();
  anim = object->GetComponent<Engine::Animation>();
  if (!anim) anim = object->AddComponent<Engine::Animation>();
  // The clip must be added under its name before Play can ask for it by that name.
  anim->AddClip(clip, clip->name());
  anim->SetClip(clip);
  anim->SetPlayAutomatically(autoPlay);
  if (autoPlay) anim->Play(clip->name());
  return {};
}

}  // namespace Plimora
