// Light: a light source's settings (kind, colour, intensity, range, spot angle, shadows). Cameras
// light lit materials with the first four enabled directional, point and spot lights (no shadows). Owned by its
// GameObject; enabled through Behaviour. Main thread only.
//
//   auto* sun = go->AddComponent<Engine::Light>();
//   sun->SetType(Engine::LightType::Directional);
//   sun->SetShadows(Engine::LightShadows::Soft);
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
 public:
  Light() = default;
  Light(const Light&) = default;

  LightType type() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  float range() const { return range_; }
  void SetRange(float range) { range_ = range; }
  // Full cone angle in degrees.
  float spotAngle() const { return spotAngle_; }
  void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
  LightShadows shadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }
  float shadowStrength() const { return shadowStrength_; }
  void SetShadowStrength(float strength) { shadowStrength_ = strength; }
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  LightType type_ = LightType::Point;
  Color color_ = Color::white();
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
  LightShadows shadows_ = LightShadows::None;
  float shadowStrength_ = 1.0f;
  int cullingMask_ = -1;
};

}  // namespace Engine
