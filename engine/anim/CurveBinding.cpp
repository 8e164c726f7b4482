/*
 * Turns Transform property names into channels and builds the text by which two bindings are
 * compared.
 */
#include "engine/anim/CurveBinding.h"

#include <array>
#include <utility>

namespace Engine {

TransformChannel CurveBinding::ParseChannel(const std::string& property) {
  static const std::array<std::pair<const char*, TransformChannel>, 10> names = {{
      {"localPosition.x", TransformChannel::PositionX},
      {"localPosition.y", TransformChannel::PositionY},
      {"localPosition.z", TransformChannel::PositionZ},
      {"localRotation.x", TransformChannel::RotationX},
      {"localRotation.y", TransformChannel::RotationY},
      {"localRotation.z", TransformChannel::RotationZ},
      {"localRotation.w", TransformChannel::RotationW},
      {"localScale.x", TransformChannel::ScaleX},
      {"localScale.y", TransformChannel::ScaleY},
      {"localScale.z", TransformChannel::ScaleZ},
  }};
  for (const auto& [name, channel] : names)
    if (property == name) return channel;
  return TransformChannel::None;
}

// Equality goes through this text, so channel and find take no part in it, and type counts only
// for Component curves.
std::string CurveBinding::Key() const {
  std::string key = path;
  // Without a separator the parts would run together, and the end of the path could no longer be
  // told from what follows.
  key += '\x1f';
  key += kind == CurveTargetKind::Transform ? "Transform" : kind == CurveTargetKind::GameObject ? "GameObject" : type.name();
  key += '\x1f';
  key += property;
  return key;
}

}  // namespace Engine
