// SkyBoxRotation: turns the scene's sky slowly with game time, and gives the sky back the rotation it
// had when it is switched off. Owned by its GameObject; main thread only.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

namespace Plimora {

class SkyBoxRotation : public Engine::Behaviour {
 public:
  float speed = 0.2f;  // degrees per second

  SkyBoxRotation() = default;
  SkyBoxRotation(const SkyBoxRotation& other) : Engine::Behaviour(other), speed(other.speed) {}

  void Start() override {
    skyMat = Engine::RenderSettings::skybox();
    if (skyMat) initRot = skyMat->GetFloat(RotationProperty);
  }
  void Update() override {
    if (skyMat) skyMat->SetFloat(RotationProperty, Engine::Time::time() * speed);
  }
  void OnDisable() override {
    if (skyMat) skyMat->SetFloat(RotationProperty, initRot);
  }

 private:
  const int RotationProperty = Engine::Shader::PropertyToID("_Rotation");
  float initRot = 0;
  std::shared_ptr<Engine::Material> skyMat;
};

}  // namespace Plimora
