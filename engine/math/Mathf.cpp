#include "engine/math/Mathf.h"

namespace Engine::Mathf {

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = SmoothDampDecay(omega * deltaTime);
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Landing past the target stops the spring on it. The velocity is set to 0 outright rather than
  // as 0 / deltaTime, which would turn NaN on a paused frame.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = 0.0f;
  }
  return output;
}

int NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  unsigned v = static_cast<unsigned>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1u);
}

int ClosestPowerOfTwo(int value) {
  const int next = NextPowerOfTwo(value);
  const int previous = next >> 1;
  return value - previous < next - value ? previous : next;
}

}  // namespace Engine::Mathf
