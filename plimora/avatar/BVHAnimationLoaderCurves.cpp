// The curves of one joint: the file's right-handed values mirrored on X into the avatar's space,
// one key per frame at (i + 1) frame times summed in floats, as the motions were authored against.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plimora/avatar/BVHAnimationLoader.h"

namespace Plimora {
namespace {

float Wrap(float degrees) {
  if (degrees > 180) return degrees - 360;
  if (degrees < -180) return degrees + 360;
  return degrees;
}

// Key times of frame i: (i + 1) frame times, summed frame by frame in single precision.
std::vector<float> KeyTimes(std::int32_t frames, float frameRate) {
  std::vector<float> times(static_cast<std::size_t>(frames));
  const float step = 1.0f / frameRate;
  float t = 0;
  for (float& time : times) time = t += step;
  return times;
}

void SetCurve(Engine::AnimationClip& clip, const std::string& path, const char* property,
              const std::vector<float>& times, const std::vector<float>& values) {
  std::vector<Engine::Keyframe> keys(times.size());
  for (std::size_t i = 0; i < times.size(); ++i) keys[i] = Engine::Keyframe(times[i], values[i]);
  clip.SetCurve<Engine::Transform>(path, property, Engine::AnimationCurve(std::move(keys)));
}

bool All(const BVHParser::BVHBone& node, int from) {
  return node.channels[from].enabled && node.channels[from + 1].enabled && node.channels[from + 2].enabled;
}

}  // namespace

Engine::Status BVHAnimationLoader::getCurves(Engine::AnimationClip& out, std::string path,
                                             const BVHParser::BVHBone& node, Engine::Transform* bone, bool first) {
  Engine::Result<Engine::Transform*> matched = getBoneByName(node.name, bone, first);
  if (!matched) return matched.status();
  if (path != prefix) path += "/";
  const bool root = &node == bp->root.get();
  if (!(root && rootBone.get() == targetAvatar->transform())) path += (*matched)->gameObject()->name();
  if (All(node, 0)) PositionCurves(out, path, node, root);
  if (All(node, 3)) RotationCurves(out, path, node, *matched, root);
  for (const auto& child : node.children)
    if (Engine::Status s = getCurves(out, path, *child, *matched, false); !s.ok()) return s;
  return {};
}

void BVHAnimationLoader::PositionCurves(Engine::AnimationClip& out, const std::string& path,
                                        const BVHParser::BVHBone& node, bool root) {
  const std::vector<float> times = KeyTimes(frames, frameRate);
  std::vector<float> xs(times.size()), ys(times.size()), zs(times.size());
  const Engine::Vector3 offset = blender ? Engine::Vector3(-node.offsetX, node.offsetZ, -node.offsetY)
                                         : Engine::Vector3(-node.offsetX, node.offsetY, node.offsetZ);
  Engine::Transform* avatar = targetAvatar->transform();
  Engine::Transform* parent = rootBone->parent();
  for (std::size_t i = 0; i < times.size(); ++i) {
    const float x = node.channels[0].values[i], y = node.channels[1].values[i], z = node.channels[2].values[i];
    Engine::Vector3 v = blender ? Engine::Vector3(x / -58.0f, z / 58.0f, y / -58.0f) : Engine::Vector3(-x, y, z);
    if (!blender && i == 0) startPosition.emplace_back(path, v);
    if (!root) continue;
    const Engine::Vector3 world = v + avatar->position() + offset;
    v = Engine::Vector3::Scale(parent ? parent->InverseTransformPoint(world) : world, avatar->localScale());
    v.y += kRootHeightOffset;
    if (i == 0) startPosition.emplace_back(path, v);
    xs[i] = v.x, ys[i] = v.y, zs[i] = v.z;
  }
  if (!root) {
    Engine::Debug::LogWarning(
        "Position information on bones other than the root bone is currently not supported and has been ignored. "
        "If you exported this file from Blender, please tick the \"Root Translation Only\" option next time.");
    return;
  }
  SetCurve(out, path, "localPosition.x", times, xs);
  SetCurve(out, path, "localPosition.y", times, ys);
  SetCurve(out, path, "localPosition.z", times, zs);
}

void BVHAnimationLoader::RotationCurves(Engine::AnimationClip& out, const std::string& path,
                                        const BVHParser::BVHBone& node, Engine::Transform* bone, bool root) {
  const std::vector<float> times = KeyTimes(frames, frameRate);
  std::vector<float> curves[4];
  for (auto& c : curves) c.resize(times.size());
  const Engine::Quaternion before = bone->rotation();
  for (std::size_t i = 0; i < times.size(); ++i) {
    // Composed Z, then Y, then X, whatever order the CHANNELS line declares.
    const Engine::Quaternion q =
        Engine::Quaternion::AngleAxis(Wrap(node.channels[5].values[i]), Engine::Vector3(0, 0, 1)) *
        Engine::Quaternion::AngleAxis(Wrap(node.channels[4].values[i]), Engine::Vector3(0, 1, 0)) *
        Engine::Quaternion::AngleAxis(Wrap(node.channels[3].values[i]), Engine::Vector3(1, 0, 0));
    Engine::Quaternion key =
        blender ? Engine::Quaternion(q.x, -q.z, q.y, q.w) : Engine::Quaternion(q.x, -q.y, -q.z, q.w);
    if (!blender && i == 0) startRotation.emplace_back(path, key);
    if (!blender && i + 1 == times.size()) endRotation.emplace_back(path, key);
    if (root) {
      bone->SetRotation(key);
      key = bone->localRotation();
    }
    curves[0][i] = key.x, curves[1][i] = key.y, curves[2][i] = key.z, curves[3][i] = key.w;
  }
  if (root) bone->SetRotation(before);
  SetCurve(out, path, "localRotation.x", times, curves[0]);
  SetCurve(out, path, "localRotation.y", times, curves[1]);
  SetCurve(out, path, "localRotation.z", times, curves[2]);
  SetCurve(out, path, "localRotation.w", times, curves[3]);
}

}  // namespace Plimora
