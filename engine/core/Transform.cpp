/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up parent_. Each link is held on both sides, in parent_ and in the parent's
 * children_, so code that changes one must change the other; objects without a parent are listed
 * with SceneManager instead. World setters convert through the parent and then call Changed, whose
 * stamps hasChanged compares up the chain.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Engine {

// Copies the local values only. The copy does not take over the source's parent or children, which
// would otherwise hold links to one transform and not the other.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() { Unlink(); }

// Cuts the links in both directions, so no relative keeps a pointer to this transform. Children
// are left without a parent, and are neither destroyed nor added to the scene's roots here.
void Transform::Unlink() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
  for (Transform* c : children_) c->parent_ = nullptr;
  children_.clear();
}

void Transform::TakeHierarchyFrom(Transform& old) {
  localPosition_ = old.localPosition_;
  localRotation_ = old.localRotation_;
  localScale_ = old.localScale_;
  parent_ = old.parent_;
  // Replaced in place, so the sibling order stays as it was.
  if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
  children_ = std::move(old.children_);
  for (Transform* c : children_) c->parent_ = this;
  // With its links emptied, the old transform's destructor has no relatives left to unlink.
  old.parent_ = nullptr;
  old.children_.clear();
}

void Transform::Changed() { changedAt_ = ++changeClock_; }

// A move stamps only the transform that moved; descendants find out here. If this one was cleared
// at 7 and its grandparent is stamped 8, it reports a change. Clearing it leaves the answers of
// its relatives alone.
bool Transform::hasChanged() const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t->changedAt_ > clearedAt_) return true;
  return false;
}

void Transform::SetHasChanged(bool changed) {
  if (changed) {
    Changed();
  } else {
    clearedAt_ = changeClock_;
  }
}

// ---- Hierarchy -------------------------------------------------------------------------------

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before the links change, since all three walk up parent_.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  GameObject* go = gameObject();
  // Also taken before the move: a detached object joins the roots of the scene it was in.
  const int scene = go->scene().handle();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    SceneManager::RemoveRoot(go);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    SceneManager::AddRoot(go, scene);
  }
  // Runs after parent_ is set, because the setters convert through the new parent. Without it the
  // local values stay and the object may jump in the world.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
    // A world scale of 6 under a parent scale of 2 gives 3. Under a zero scale no local value can
    // restore it, so the world value is used as it is.
    auto safe = [](float w, float p) { return p == 0 ? w : w / p; };
    localScale_ = {safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                   safe(worldScale.z, parentScale.z)};
  }
  Changed();
  OnParentChanged();
  // An object without a parent counts as having an active one.
  go->RefreshActive(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    auto roots = gameObject()->scene().GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  // Removed before clamping, so the index counts among the remaining siblings: A in [A, B, C]
  // moved to 1 gives [B, A, C], and 5 is clamped to 2. A root has returned above, unchanged.
  std::erase(s, this);
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  OnParentChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

// Matches one name per level among direct children. The first match is final: if two children are
// called Arm and only the second has a Hand, "Arm/Hand" gives null. An empty path gives this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

// A transform counts as a child of itself; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::DetachChildren() {
  // A copy, because SetParent erases each child from children_ during the loop.
  auto kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

// ---- World values --------------------------------------------------------------------------------

Matrix4x4 Transform::localToWorldMatrix() const {
  // Ancestors multiply from the left, nearest first, so a point passes through this transform's
  // own values before its parent's.
  Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  for (const Transform* p = parent_; p; p = p->parent_)
    m = Matrix4x4::TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
  return m;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
  Changed();
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quaternion q) {
  // Solves parent * local = q for the local rotation.
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
  Changed();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

// Multiplies axis by axis and ignores rotations, so under a rotated parent with uneven scale it
// can differ from the scale within the matrix.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->localScale_, s);
  return s;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::World ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  const Quaternion r = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * r);
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  const Quaternion q = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from the point, keeping its length; the rotation below then turns the object
  // by the same angle, so it keeps the same side to the point.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  const Vector3 dir = worldPosition - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace Engine
