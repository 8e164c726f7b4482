// AnimationPose and PoseBinder: the values one evaluation gives the bound properties, and the
// writing of them onto an object tree. The binder gives every binding it meets a slot (with its
// target, found by path and remembered, and its value from before animation first wrote it: the
// default that blends fall back to and Restore puts back); a pose is a value per slot, so a
// step costs no lookups by name once the clips are bound. Internal to engine/anim; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/CurveBinding.h"
#include "engine/core/Ref.h"

namespace Engine {

class PoseBinder;

class AnimationPose {
 public:
  // Empties the pose, keeping its storage.
  void Clear();
  bool empty() const { return touched_.empty(); }
  void Set(int slot, float value);
  bool Has(int slot) const { return slot < static_cast<int>(has_.size()) && has_[static_cast<std::size_t>(slot)]; }
  float Value(int slot) const { return values_[static_cast<std::size_t>(slot)]; }
  // The slots set, in the order they were first set.
  const std::vector<int>& touched() const { return touched_; }

  // Every curve of the clip at `time` seconds (the curve's own ends hold outside its keys).
  void AddClip(const AnimationClip& clip, float time, PoseBinder& binder);
  // Moves each value `weight` of the way to other's; a side without the slot takes its default.
  void BlendTowards(const AnimationPose& other, float weight, PoseBinder& binder, GameObject& root);
  // A higher layer over this one: other's values replace this one's by `weight` (from the
  // default where this pose lacks the slot); the rest stays.
  void Overlay(const AnimationPose& other, float weight, PoseBinder& binder, GameObject& root);

 private:
  std::vector<float> values_;
  std::vector<std::uint8_t> has_;
  std::vector<int> touched_;
};

class PoseBinder {
 public:
  // The slot of each curve of the clip, in curve order.
  const std::vector<int>& SlotsOf(const AnimationClip& clip);
  // Writes every value of the pose; missing targets are skipped.
  void Apply(GameObject& root, const AnimationPose& pose);
  // The slot's value before animation first touched it (read now when not yet known).
  float DefaultOf(GameObject& root, int slot);
  // Puts every remembered default back and forgets all slots.
  void Restore(GameObject& root);

 private:
  struct Slot {
    CurveBinding binding;
    int group = -1;  // slots of one path share a group: one transform write
    Ref<Transform> target;
    bool hasDefault = false;
    float defaultValue = 0.0f;
  };
  struct ClipSlots {
    std::uint64_t version = 0;
    std::vector<int> slots;
  };

  int SlotOf(const CurveBinding& binding);
  Transform* Resolve(GameObject& root, Slot& slot);
  bool Read(GameObject& root, Slot& slot, float& value);
  void Remember(GameObject& root, Slot& slot);

  std::vector<Slot> slots_;
  std::unordered_map<std::string, int> byKey_;
  std::unordered_map<std::string, int> groups_;
  std::unordered_map<int, ClipSlots> clips_;  // by the clip's instance id
};

}  // namespace Engine
