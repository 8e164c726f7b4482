// Primitives: the engine's built-in shapes: a unit quad and a unit cube, as shared meshes and as
// ready objects with a MeshFilter, a MeshRenderer with the default material, and a collider when
// the physics facility has installed its hook. Main thread only.
//
//   Engine::GameObject* tile = Engine::CreatePrimitive(Engine::PrimitiveType::Quad);
//   tile->GetComponent<Engine::MeshFilter>()->mesh()->SetUv(uv);
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

// The engine's numbers, so stored values keep their meaning.
enum class PrimitiveType { Cube = 3, Quad = 5 };

class Primitives {
 public:
  // Adds the primitive's collider (a box for the cube, a mesh collider for the quad).
  using ColliderHook = std::function<void(GameObject&, PrimitiveType)>;

  // The shared built-in mesh: the quad spans -0.5..0.5 in x and y and faces -z; the cube spans
  // -0.5..0.5 on every axis with four vertices per face.
  static std::shared_ptr<Mesh> SharedMesh(PrimitiveType type);
  // "Default-Material" on the "Standard" shader.
  static std::shared_ptr<Material> DefaultMaterial();
  // An object named "Quad" or "Cube" in the active scene.
  static GameObject* Create(PrimitiveType type);
  // Installed once by the physics facility; it stays through engine resets.
  static void SetColliderHook(ColliderHook hook);
};

inline GameObject* CreatePrimitive(PrimitiveType type) { return Primitives::Create(type); }

}  // namespace Engine
