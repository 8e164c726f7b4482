// RenderSettings: the scene-wide render settings the app reads and sets: the sky material that
// cameras clearing to the sky draw (its "_Rotation" turns the sky about the vertical axis, in
// degrees). Null until a scene sets one; reset with the engine. Main thread only.
//
//   auto sky = std::make_shared<Engine::Material>(Engine::Shader::Find("Skybox/6 Sided"));
//   Engine::RenderSettings::SetSkybox(sky);
//   Engine::RenderSettings::skybox()->SetFloat("_Rotation", 12.5f);
#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace Engine {

class RenderSettings {
 public:
  static const std::shared_ptr<Material>& skybox();
  static void SetSkybox(std::shared_ptr<Material> material);
};

}  // namespace Engine
