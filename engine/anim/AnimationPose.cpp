/*
 * Turns clips into slot values and writes them to an object tree. PoseBinder gives each distinct
 * binding a slot number, and AnimationPose stores one float per slot plus the list of slots that
 * were set. Poses are filled by AddClip, mixed by BlendTowards or Overlay, and written by Apply.
 * The binder remembers the value each property had before its first write, which serves as the
 * blend partner for missing slots and as the state Restore returns to. Slot numbers mean something
 * only with the binder that gave them out.
 */
#include "engine/anim/AnimationPose.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

float Channel(const Transform& t, TransformChannel c) {
  const Vector3 p = t.localPosition(), s = t.localScale();
  const Quaternion q = t.localRotation();
  switch (c) {
    case TransformChannel::PositionX: return p.x;
    case TransformChannel::PositionY: return p.y;
    case TransformChannel::PositionZ: return p.z;
    case TransformChannel::RotationX: return q.x;
    case TransformChannel::RotationY: return q.y;
    case TransformChannel::RotationZ: return q.z;
    case TransformChannel::RotationW: return q.w;
    case TransformChannel::ScaleX: return s.x;
    case TransformChannel::ScaleY: return s.y;
    case TransformChannel::ScaleZ: return s.z;
    case TransformChannel::None: break;
  }
  return 0.0f;
}

// The channels one transform receives in one write, applied together.
struct TransformWrite {
  Transform* target;
  Vector3 position, scale;
  Quaternion rotation;
  bool movesPosition = false, movesRotation = false, movesScale = false;

  explicit TransformWrite(Transform* t)
      : target(t), position(t->localPosition()), scale(t->localScale()), rotation(t->localRotation()) {}

  void Set(TransformChannel c, float v) {
    const int i = static_cast<int>(c);
    // The comparisons need the enum to run position, rotation, scale, with the axes of each group
    // consecutive.
    if (c <= TransformChannel::PositionZ) {
      position[i - static_cast<int>(TransformChannel::PositionX)] = v, movesPosition = true;
    } else if (c <= TransformChannel::RotationW) {
      rotation[i - static_cast<int>(TransformChannel::RotationX)] = v, movesRotation = true;
    } else {
      scale[i - static_cast<int>(TransformChannel::ScaleX)] = v, movesScale = true;
    }
  }

  void Commit() const {
    if (movesPosition) target->SetLocalPosition(position);
    // Channels are interpolated one by one, which does not keep a quaternion at unit length, so it
    // is normalized before the write.
    if (movesRotation) target->SetLocalRotation(rotation.normalized());
    if (movesScale) target->SetLocalScale(scale);
  }
};

}  // namespace

// ---- AnimationPose ------------------------------------------------------------------------------

void AnimationPose::Clear() {
  // Resets only the slots in use. Old numbers stay in values_, but has_ marks them as unset.
  for (int slot : touched_) has_[static_cast<std::size_t>(slot)] = 0;
  touched_.clear();
}

void AnimationPose::Set(int slot, float value) {
  const auto i = static_cast<std::size_t>(slot);
  if (i >= values_.size()) values_.resize(i + 1), has_.resize(i + 1, 0);
  // A slot enters touched_ on its first set only, so setting it again overwrites the value without
  // a second entry.
  if (!has_[i]) has_[i] = 1, touched_.push_back(slot);
  values_[i] = value;
}

void AnimationPose::AddClip(const AnimationClip& clip, float time, PoseBinder& binder) {
  const std::vector<int>& slots = binder.SlotsOf(clip);
  const auto& curves = clip.curves();
  // slots[k] belongs to curves[k], as SlotsOf builds its list in curve order. A later clip
  // overwrites slots it shares with an earlier one.
  for (std::size_t k = 0; k < curves.size(); ++k) Set(slots[k], curves[k].second.Evaluate(time));
}

void AnimationPose::BlendTowards(const AnimationPose& other, float weight, PoseBinder& binder, GameObject& root) {
  for (int slot : touched_) {
    // A slot the other pose lacks moves towards its default: value 4 with default 0 and weight
    // 0.25 becomes 3.
    const float target = other.Has(slot) ? other.Value(slot) : binder.DefaultOf(root, slot);
    values_[static_cast<std::size_t>(slot)] = Mathf::LerpUnclamped(Value(slot), target, weight);
  }
  // Slots found only in the other pose start from the default instead. Those handled above are
  // skipped, or they would be blended twice.
  for (int slot : other.touched_)
    if (!Has(slot)) Set(slot, Mathf::LerpUnclamped(binder.DefaultOf(root, slot), other.Value(slot), weight));
}

void AnimationPose::Overlay(const AnimationPose& other, float weight, PoseBinder& binder, GameObject& root) {
  // Unlike BlendTowards, slots that the other pose lacks keep their value here. With default 1, an
  // overlay value of 5 at weight 0.5 gives 3 for a slot not yet set.
  for (int slot : other.touched_) {
    const float from = Has(slot) ? Value(slot) : binder.DefaultOf(root, slot);
    Set(slot, Mathf::LerpUnclamped(from, other.Value(slot), weight));
  }
}

// ---- PoseBinder ---------------------------------------------------------------------------------

int PoseBinder::SlotOf(const CurveBinding& b) {
  std::string key = b.Key();
  if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
  Slot slot;
  slot.binding = b;
  if (b.kind == CurveTargetKind::Transform) {
    // Paths are numbered from 0 in order of first use, and a known path keeps its number. Apply
    // uses the number to gather all channels of one transform.
    slot.group = groups_.try_emplace(b.path, static_cast<int>(groups_.size())).first->second;
  }
  slots_.push_back(std::move(slot));
  return byKey_[std::move(key)] = static_cast<int>(slots_.size() - 1);
}

const std::vector<int>& PoseBinder::SlotsOf(const AnimationClip& clip) {
  ClipSlots& cached = clips_[clip.GetInstanceID()];
  // Rebuilt when curves were added or cleared. New keys on an existing binding need no rebuild,
  // since the slot depends on the binding alone.
  if (cached.version != clip.curvesVersion() || cached.slots.size() != clip.curves().size()) {
    cached.slots.clear();
    for (const auto& [binding, curve] : clip.curves()) cached.slots.push_back(SlotOf(binding));
    cached.version = clip.curvesVersion();
  }
  return cached.slots;
}

Transform* PoseBinder::Resolve(GameObject& root, Slot& s) {
  if (s.binding.path.empty()) return root.transform();
  // Later calls use the remembered transform, so the path is searched only until it is first
  // found.
  if (s.target) return s.target.get();
  // A miss is looked up again next time: parts of a body may arrive after the player bound it.
  Transform* found = root.transform()->Find(s.binding.path);
  s.target = found;
  return found;
}

bool PoseBinder::Read(GameObject& root, Slot& s, float& value) {
  Transform* t = Resolve(root, s);
  if (!t) return false;
  const CurveBinding& b = s.binding;
  switch (b.kind) {
    case CurveTargetKind::Transform: value = Channel(*t, b.channel); return true;
    // Active flags travel as 1 and 0 so they can be blended like other values; Apply turns them
    // back with a threshold.
    case CurveTargetKind::GameObject: value = t->gameObject()->activeSelf() ? 1.0f : 0.0f; return true;
    case CurveTargetKind::Component: {
      AnimatedFloatTarget* target = b.find(*t->gameObject());
      std::optional<float> v = target ? target->GetAnimatedFloat(b.property) : std::nullopt;
      if (v) value = *v;
      return v.has_value();
    }
  }
  return false;
}

void PoseBinder::Remember(GameObject& root, Slot& s) {
  // Stored on the first successful read and not refreshed. A failed read leaves hasDefault false,
  // so the next call tries again.
  if (!s.hasDefault) s.hasDefault = Read(root, s, s.defaultValue);
}

float PoseBinder::DefaultOf(GameObject& root, int slot) {
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  Remember(root, s);
  // 0 stands in while the target cannot be read.
  return s.hasDefault ? s.defaultValue : 0.0f;
}

void PoseBinder::Apply(GameObject& root, const AnimationPose& pose) {
  std::vector<TransformWrite> writes;
  std::vector<int> writeOfGroup(groups_.size(), -1);
  for (int index : pose.touched()) {
    Slot& s = slots_[static_cast<std::size_t>(index)];
    // Must come before the write, or the animated value would be stored as the default.
    Remember(root, s);
    Transform* t = Resolve(root, s);
    if (!t) continue;
    const float value = pose.Value(index);
    switch (s.binding.kind) {
      case CurveTargetKind::Transform: {
        int& w = writeOfGroup[static_cast<std::size_t>(s.group)];
        // The first channel of a path opens its write and later ones join it, so x, y, z and w
        // reach the transform as one rotation.
        if (w < 0) w = static_cast<int>(writes.size()), writes.emplace_back(t);
        writes[static_cast<std::size_t>(w)].Set(s.binding.channel, value);
        break;
      }
      // A blended flag of exactly 0.5 counts as inactive.
      case CurveTargetKind::GameObject: t->gameObject()->SetActive(value > 0.5f); break;
      case CurveTargetKind::Component:
        if (AnimatedFloatTarget* target = s.binding.find(*t->gameObject()))
          target->SetAnimatedFloat(s.binding.property, value);
        break;
    }
  }
  // Transform writes wait until every slot has been read, so defaults taken in the loop do not see
  // this pose's transform values.
  for (const TransformWrite& w : writes) w.Commit();
}

void PoseBinder::Restore(GameObject& root) {
  AnimationPose pose;
  // Slots without a default are left out, since there is no earlier value to put back.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].hasDefault) pose.Set(static_cast<int>(i), slots_[i].defaultValue);
  Apply(root, pose);
  // Cleared only after Apply, which still needs the slots and groups. Numbering then restarts at
  // 0, so poses filled earlier no longer match this binder.
  slots_.clear();
  byKey_.clear();
  groups_.clear();
  clips_.clear();
}

}  // namespace Engine
