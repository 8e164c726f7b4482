// Transform: position, rotation and scale of a GameObject and its place in the hierarchy (parent and
// ordered children). Every GameObject has exactly one; it is created and destroyed with its object.
// World values are computed from the parent chain on demand. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;
  // A copy has no parent and no children: Instantiate rebuilds the hierarchy.
  Transform(const Transform& other);
  ~Transform() override;

  // Hierarchy
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Finds a descendant by a "/"-separated path of child names ("Panel/Buttons/Ok").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  void DetachChildren();

  // Local values
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; Changed(); }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q; Changed(); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; Changed(); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  // World values
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 lossyScale() const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Translate(Vector3 delta, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

  // Set whenever a local value of this transform or of an ancestor changes; readers (physics sync)
  // clear it. Kept as stamps read up the parent chain, so a change costs the same however many
  // descendants the transform has.
  bool hasChanged() const;
  void SetHasChanged(bool changed);

 protected:
  // RectTransform and other subclasses react to a new parent (layout, canvas lookup).
  virtual void OnParentChanged() {}
  // A copy (Instantiate) or a replacement transform took its place under the parent without
  // SetParent, and without the notifications that SetParent raises.
  virtual void OnLinked() {}

 private:
  friend class GameObject;
  friend class World;
  friend class ::Engine::Cloner;
  void Changed();
  void TakeHierarchyFrom(Transform& old);
  void Unlink();

  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  static inline std::uint64_t changeClock_ = 1;
  std::uint64_t changedAt_ = 1;  // the clock at the last change of a local value
  std::uint64_t clearedAt_ = 0;  // the clock when hasChanged was last cleared
};

}  // namespace Engine
