/*
 * Reads and moves the vertices of a quad's mesh, in local or world space. The methods reach the
 * mesh through OwnMesh and convert positions on the way in and out, so the mesh itself holds local
 * ones. Writers replace the whole vertex list and then recalculate the bounds, which would
 * otherwise still describe the old shape.
 */
#include "plimora/space/UtilQuad.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"

namespace ZARARezaz {
namespace {

Engine::Mesh* OwnMesh(Engine::GameObject* go) {
  if (go == nullptr) return nullptr;
  auto* filter = go->GetComponent<Engine::MeshFilter>();
  return filter ? filter->mesh().get() : nullptr;
}

bool HasVertex(const Engine::Mesh& mesh, int id) {
  if (id >= 0 && id < mesh.vertexCount()) return true;
  Engine::Debug::LogError("[UtilQuad] vertex " + std::to_string(id) + " outside the " +
                          std::to_string(mesh.vertexCount()) + " vertices of '" + mesh.name() + "'");
  return false;
}

Engine::Vector3 ToWorld(Engine::GameObject* go, Engine::Vector3 p, bool isWorld) {
  return isWorld ? go->transform()->TransformPoint(p) : p;
}

Engine::Vector3 ToLocal(Engine::GameObject* go, Engine::Vector3 p, bool isWorld) {
  return isWorld ? go->transform()->InverseTransformPoint(p) : p;
}

}  // namespace

// A null object or a mesh with fewer than ID_NUM vertices gives nullopt, while an object without a
// mesh gives default corners, so a value does not prove that a mesh exists.
std::optional<UtilQuad::Corners> UtilQuad::GetVertices(Engine::GameObject* go, bool isWorld) {
  if (go == nullptr) return std::nullopt;
  Corners corners{};
  Engine::Mesh* mesh = OwnMesh(go);
  if (mesh == nullptr) return corners;
  // Testing the highest index covers the lower ones used in the loop.
  if (!HasVertex(*mesh, ID_NUM - 1)) return std::nullopt;
  for (int id = 0; id < ID_NUM; ++id) corners[id] = ToWorld(go, mesh->vertices()[id], isWorld);
  return corners;
}

void UtilQuad::SetVertices(Engine::GameObject* go, std::vector<Engine::Vector3>& vertices, bool isWorld) {
  Engine::Mesh* mesh = OwnMesh(go);
  if (mesh == nullptr) return;
  // Converts inside the caller's vector: after a world call it holds local positions, and passing
  // it again as world would transform it twice.
  for (Engine::Vector3& v : vertices) v = ToLocal(go, v, isWorld);
  mesh->SetVertices(vertices);
  mesh->RecalculateBounds();
}

// Zero stands for a missing mesh or a bad id as well as for a vertex at the origin; only the bad
// id is logged.
Engine::Vector3 UtilQuad::GetVertex(Engine::GameObject* go, int id, bool isWorld) {
  Engine::Mesh* mesh = OwnMesh(go);
  if (mesh == nullptr || !HasVertex(*mesh, id)) return Engine::Vector3::zero();
  return ToWorld(go, mesh->vertices()[id], isWorld);
}

void UtilQuad::SetVertex(Engine::GameObject* go, int id, Engine::Vector3 pos, bool isWorld) {
  Engine::Mesh* mesh = OwnMesh(go);
  if (mesh == nullptr || !HasVertex(*mesh, id)) return;
  std::vector<Engine::Vector3> vertices = mesh->vertices();
  vertices[id] = ToLocal(go, pos, isWorld);
  mesh->SetVertices(std::move(vertices));
  mesh->RecalculateBounds();
}

Engine::Vector3 UtilQuad::GetCenterPosition(Engine::GameObject* go, bool isWorld) {
  if (OwnMesh(go) == nullptr) return Engine::Vector3::zero();
  // The midpoint of a diagonal: (0, 2, 0) and (4, 0, 0) give (2, 1, 0).
  return (GetVertex(go, LT, isWorld) + GetVertex(go, RB, isWorld)) / 2.0f;
}

// Moves one corner along one axis onto the same corner of edge, in world space. With the corner at
// x 1 and the edge at x 3, x becomes 3 if CheckRelativePosition1D(1, 3) returns condition, and y
// and z stay; otherwise nothing is written.
void UtilQuad::ExtendAsEdge(Engine::GameObject* quad, const Corners& edge, int id, UtilVector::AXIS axis,
                            UtilVector::RELATIVE_POSITION condition) {
  // A position has no fourth component to move, so w is turned away before axis becomes an index.
  if (axis == UtilVector::AXIS::w) return;
  if (id < 0 || id >= ID_NUM) {
    Engine::Debug::LogError("[UtilQuad] corner " + std::to_string(id) + " of a quad");
    return;
  }
  const int a = static_cast<int>(axis);
  Engine::Vector3 v = GetVertex(quad, id, true);
  const float target = edge[id][a];
  if (UtilVector::CheckRelativePosition1D(v[a], target) != condition) return;
  v[a] = target;
  SetVertex(quad, id, v, true);
}

}  // namespace ZARARezaz
