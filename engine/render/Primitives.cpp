#include "engine/render/Primitives.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

struct PrimitivesState {
  std::shared_ptr<Mesh> quad;
  std::shared_ptr<Mesh> cube;
  std::shared_ptr<Material> material;
};

// Built-in assets are made again after a reset, so one test's edits never reach the next. Never
// freed, as the object table the meshes are registered in may be torn down first at exit.
PrimitivesState& PrimitivesData() {
  static PrimitivesState& s = *new PrimitivesState;
  static bool hooked = [] {
    AddResetHook([] { PrimitivesData() = PrimitivesState(); });
    return true;
  }();
  (void)hooked;
  return s;
}

Primitives::ColliderHook& Hook() {
  static Primitives::ColliderHook hook;
  return hook;
}

std::shared_ptr<Mesh> MakeQuad() {
  auto mesh = std::make_shared<Mesh>("Quad");
  mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
  mesh->SetNormals(std::vector<Vector3>(4, Vector3::back()));
  mesh->SetUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  mesh->SetTriangles({0, 3, 1, 3, 0, 2});
  return mesh;
}

// Each face is a quad seen from outside: its normal n, and the two axes (right, up) that span it
// so that Cross(up, right), the normal of the clockwise triangles, is n.
std::shared_ptr<Mesh> MakeCube() {
  struct Face {
    Vector3 normal, right, up;
  };
  static constexpr Face faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  for (const Face& f : faces) {
    const int base = static_cast<int>(vertices.size());
    for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
      vertices.push_back(f.normal * 0.5f + f.right * (corner.x - 0.5f) + f.up * (corner.y - 0.5f));
      normals.push_back(f.normal);
      uv.push_back(corner);
    }
    for (int i : {0, 2, 3, 3, 1, 0}) triangles.push_back(base + i);
  }
  auto mesh = std::make_shared<Mesh>("Cube");
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUv(std::move(uv));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Primitives::SharedMesh(PrimitiveType type) {
  PrimitivesState& s = PrimitivesData();
  if (type == PrimitiveType::Quad) return s.quad ? s.quad : (s.quad = MakeQuad());
  return s.cube ? s.cube : (s.cube = MakeCube());
}

std::shared_ptr<Material> Primitives::DefaultMaterial() {
  PrimitivesState& s = PrimitivesData();
  if (!s.material) {
    s.material = std::make_shared<Material>(Shader::Find("Standard"));
    s.material->SetName("Default-Material");
  }
  return s.material;
}

GameObject* Primitives::Create(PrimitiveType type) {
  GameObject* go = GameObject::Create(type == PrimitiveType::Quad ? "Quad" : "Cube");
  go->AddComponent<MeshFilter>()->SetSharedMesh(SharedMesh(type));
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
  if (Hook()) Hook()(*go, type);
  return go;
}

void Primitives::SetColliderHook(ColliderHook hook) { Hook() = std::move(hook); }

}  // namespace Engine
