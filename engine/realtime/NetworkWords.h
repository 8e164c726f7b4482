// NetworkWords: how single values sit in the 32-bit words of a networked object's block and in remote
// call arguments: integers as they are, booleans as 0 or 1, floats compressed to thousandths, vectors
// and rotations as three or four compressed floats. Free functions; any thread.
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

// value * 999.99994 (the single-precision inverse of 0.001), rounded half away from zero, truncated.
inline int32_t CompressFloat(float value) {
  float scaled = value * 999.99994f;
  return static_cast<int32_t>(value < 0 ? scaled - 0.5f : scaled + 0.5f);
}
inline float DecompressFloat(int32_t word) { return static_cast<float>(word) * 0.001f; }

inline void WriteVector3(int32_t* words, const Vector3& v) {
  words[0] = CompressFloat(v.x);
  words[1] = CompressFloat(v.y);
  words[2] = CompressFloat(v.z);
}
inline Vector3 ReadVector3(const int32_t* words) {
  return Vector3(DecompressFloat(words[0]), DecompressFloat(words[1]), DecompressFloat(words[2]));
}
inline void WriteQuaternion(int32_t* words, const Quaternion& q) {
  words[0] = CompressFloat(q.x);
  words[1] = CompressFloat(q.y);
  words[2] = CompressFloat(q.z);
  words[3] = CompressFloat(q.w);
}
inline Quaternion ReadQuaternion(const int32_t* words) {
  return Quaternion(DecompressFloat(words[0]), DecompressFloat(words[1]), DecompressFloat(words[2]),
                    DecompressFloat(words[3]));
}

}  // namespace Engine
