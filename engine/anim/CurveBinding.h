// CurveBinding: what one curve of a clip drives: the object at a path below the animated root,
// and there a Transform channel ("localPosition.x", "localRotation.w", "localScale.y"), the
// object's active flag ("m_IsActive") or a named float of a component. A value type; main thread.
#pragma once

#include <string>
#include <typeindex>

namespace Engine {

class AnimatedFloatTarget;
class GameObject;

enum class CurveTargetKind { Transform, GameObject, Component };

enum class TransformChannel {
  None = -1,
  PositionX, PositionY, PositionZ,
  RotationX, RotationY, RotationZ, RotationW,
  ScaleX, ScaleY, ScaleZ,
};

struct CurveBinding {
  std::string path;  // "" for the root itself, else child names joined by "/"
  CurveTargetKind kind = CurveTargetKind::Transform;
  std::string property;
  TransformChannel channel = TransformChannel::None;  // Transform curves
  // Component curves: the component type and how to find it on the target object.
  std::type_index type = typeid(void);
  AnimatedFloatTarget* (*find)(GameObject&) = nullptr;

  // "localPosition.x" and the rest; None for other names.
  static TransformChannel ParseChannel(const std::string& property);
  // A text naming the binding uniquely (path, type and property), for maps and logs.
  std::string Key() const;
  friend bool operator==(const CurveBinding& a, const CurveBinding& b) { return a.Key() == b.Key(); }
};

}  // namespace Engine
