// Transform: the local placement of a space-model object relative to its parent, as scene files store
// it. A plain record shared by the records that hold it; main thread (the model is not shared
// between threads).
#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "plimora/space/RecordJson.h"

namespace ZARARezaz {

struct Transform {
  Engine::Vector3 localPosition;
  // All four components 0 until a builder sets it, as files made elsewhere have it.
  Engine::Quaternion localRotation;
  Engine::Vector3 localScale = Engine::Vector3::one();

  Transform() = default;
  Transform(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale)
      : localPosition(position), localRotation(rotation), localScale(scale) {}
};
PLIMORA_JSON_RECORD(Transform, localPosition, localRotation, localScale)

}  // namespace ZARARezaz
